// A component's type name in log lines: the class's own name, read from the compiler's name for
// the type whatever encloses it.
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "platform/engine/TypeName.h"

namespace outer {
struct Plain {
    struct Inner {};
};
template <class T>
struct Holder {};
namespace {
// The unnamed namespace adds a scope of its own to the mangled name, which must be skipped like a
// named one.
struct Hidden {};
}  // namespace
struct Built {
    Built();
    const char* local;
};
Built::Built() {
    struct MadeInside {};
    // The local class cannot be named outside this constructor, so its type name is carried out in
    // a member; the string outlives the temporary Built.
    local = typeid(MadeInside).name();
}
}  // namespace outer

struct AtTop {};

namespace {

TEST(PlainTypeName, IsTheClassesOwnNameWhereverItIsDeclared) {
    struct Local {};
    auto inLambda = [] {
        struct InLambda {};
        return typeid(InLambda).name();
    };
    // The inputs come from typeid, so they follow the compiler in use. Holder and vector check
    // that template arguments are dropped: the last name in the string is not necessarily the
    // answer.
    struct Case {
        const char* mangled;
        const char* expected;
    } cases[] = {
        {typeid(AtTop).name(), "AtTop"},
        {typeid(outer::Plain).name(), "Plain"},
        {typeid(outer::Plain::Inner).name(), "Inner"},
        {typeid(outer::Hidden).name(), "Hidden"},
        {typeid(outer::Holder<outer::Plain::Inner>).name(), "Holder"},
        {typeid(outer::Holder<int>).name(), "Holder"},
        {typeid(std::vector<outer::Plain>).name(), "vector"},
        {typeid(Local).name(), "Local"},
        {inLambda(), "InLambda"},
        {outer::Built().local, "MadeInside"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::PlainTypeName(c.mangled), c.expected) << c.mangled;
}

TEST(PlainTypeName, WhatDoesNotReadAsANameIsKeptAsItIs) {
    // For instance, 9short announces nine characters but only five follow, so it must come back
    // whole.
    for (const char* odd : {"", "i", "9short", "N3abcE9", "0x"})
        EXPECT_EQ(engine::PlainTypeName(odd), odd);
}

}  // namespace
