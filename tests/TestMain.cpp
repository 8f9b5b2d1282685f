#include <gmock/gmock.h>
#include <gtest/gtest.h>

// A run whose every selected test was skipped (a suite that needs a file this machine does not have) ends
// with its own exit code, so that CTest reports it as skipped rather than passed; a failure still fails.
int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    if (result == 0 && run.skipped_test_count() > 0 && run.successful_test_count() == 0)
        return VEXA_TEST_SKIPPED_EXIT_CODE;
    return result;
}
