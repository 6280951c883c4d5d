#include "platform/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Headless, unless a run grabs the windows to pictures on a real display.
    if (!qEnvironmentVariableIsSet("CORVESTA_GRAB_DIR"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
