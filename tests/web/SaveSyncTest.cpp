// Copies of the in-memory data folder to the browser's storage: one at a time, and the last
// change always reaches storage.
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

TEST(SaveSync, AFailedCopyIsTriedAgain) {
    web::SaveSync sync;
    sync.MarkChanged();
    ASSERT_TRUE(sync.StartIfDue());
    sync.Finished(false);
    EXPECT_FALSE(sync.settled());
    EXPECT_TRUE(sync.StartIfDue());
    sync.Finished(true);
    EXPECT_TRUE(sync.settled());
    EXPECT_EQ(sync.failures(), 1);
    EXPECT_EQ(sync.copies(), 1);
}

}  // namespace
