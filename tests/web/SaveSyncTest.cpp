// Copies of the in-memory data folder to the browser's storage: one at a time, the last
// change always reaches storage, and a failed copy waits for the next change.
#include <gtest/gtest.h>

#include "app/web/SaveSync.h"

namespace {

TEST(SaveSync, CopiesOnlyAfterAChange) {
    web::SaveSync sync;
    EXPECT_FALSE(sync.StartIfDue());
    sync.MarkChanged();
    sync.MarkChanged();  // many writes in a frame make one copy
    EXPECT_TRUE(sync.StartIfDue());
    EXPECT_FALSE(sync.StartIfDue());
    sync.Finished(true);
    EXPECT_TRUE(sync.settled());
    EXPECT_FALSE(sync.StartIfDue());
    EXPECT_EQ(sync.copies(), 1);
}

TEST(SaveSync, AChangeDuringACopyGetsACopyOfItsOwn) {
    web::SaveSync sync;
    sync.MarkChanged();
    ASSERT_TRUE(sync.StartIfDue());
    sync.MarkChanged();               // saved after the copy read the files
    EXPECT_FALSE(sync.StartIfDue());  // never two at once
    sync.Finished(true);
    EXPECT_FALSE(sync.settled());
    EXPECT_TRUE(sync.StartIfDue());
    sync.Finished(true);
    EXPECT_TRUE(sync.settled());
    EXPECT_EQ(sync.copies(), 2);
}

TEST(SaveSync, AFailedCopyWaitsForTheNextChangeAndIsNotSettledUntilOneSucceeds) {
    web::SaveSync sync;
    sync.MarkChanged();
    ASSERT_TRUE(sync.StartIfDue());
    sync.Finished(false);
    // The folder went back to what storage holds: nothing to copy until the game writes again.
    EXPECT_FALSE(sync.StartIfDue());
    EXPECT_FALSE(sync.settled());
    sync.MarkChanged();
    ASSERT_TRUE(sync.StartIfDue());
    sync.Finished(false);
    EXPECT_EQ(sync.failuresInARow(), 2);
    sync.MarkChanged();
    ASSERT_TRUE(sync.StartIfDue());
    sync.Finished(true);
    EXPECT_TRUE(sync.settled());
    EXPECT_EQ(sync.failures(), 2);
    EXPECT_EQ(sync.failuresInARow(), 0);
    EXPECT_EQ(sync.copies(), 1);
}

}  // namespace
