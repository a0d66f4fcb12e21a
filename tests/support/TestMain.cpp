#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the log through LogCapture; echo it only when asked.
    engine::setLogEcho(std::getenv("ESCAPE_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
