/*
 * Looks up functions by name in shared libraries, using the C library as one that loads and a name
 * that no library has as one that fails. Two small structs bind a library to its functions; the
 * tests then check whether it counts as loaded, what Problem reports and whether Require throws.
 */
#include "engine/core/shared_library.h"

#include <cstring>
#include <stdexcept>

#include <gmock/gmock.h>

extern "C" void snug_nowhere();  // declared for its type: no library has it

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Strings {
    explicit Strings(const char* fileName) : library(fileName) {}

    // The library is declared before its functions because members are initialised in declaration
    // order.
    SharedLibrary library;
    SNUG_LIBRARY_FUNCTION(library, strlen);
};

struct Lacking {
    SharedLibrary library{"libc.so.6"};
    SNUG_LIBRARY_FUNCTION(library, snug_nowhere);
    SNUG_LIBRARY_FUNCTION(library, strlen);  // not looked for once one is missing, and never to be called
};

TEST(SharedLibraryTest, ItsFunctionsAreFoundByName) {
    const Strings strings("libc.so.6");
    ASSERT_TRUE(strings.library.IsLoaded()) << strings.library.Problem();
    EXPECT_EQ(strings.library.Problem(), "");
    EXPECT_EQ(strings.strlen("snug"), size_t{4});
    EXPECT_NO_THROW(strings.library.Require("unused: "));
}

TEST(SharedLibraryTest, OneThatIsMissingOrLacksAFunctionSaysWhichAndCountsAsNotLoaded) {
    const Strings missing("libsnug-nowhere.so.1");
    EXPECT_FALSE(missing.library.IsLoaded());
    EXPECT_EQ(missing.strlen, nullptr);
    EXPECT_THAT(missing.library.Problem(), HasSubstr("libsnug-nowhere.so.1 can't be loaded: "));
    try {
        // Require puts the caller's text before the library's own problem, so the message says
        // both what can't be done and why.
        missing.library.Require("the text can't be measured: ");
        ADD_FAILURE() << "a missing library was required without a throw";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("the text can't be measured: libsnug-nowhere.so.1 can't be loaded"));
    }

    const Lacking lacking;
    EXPECT_FALSE(lacking.library.IsLoaded());
    EXPECT_EQ(lacking.snug_nowhere, nullptr);
    EXPECT_THAT(lacking.library.Problem(), AllOf(HasSubstr("libc.so.6"), HasSubstr("snug_nowhere")));
}

}  // namespace
}  // namespace Engine
