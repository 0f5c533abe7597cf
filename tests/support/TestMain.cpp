#include <gmock/gmock.h>

#include "engine/core/Ref.h"

namespace {

/// Ends each test as the frame loop ends a frame.
class PoolDrainer : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { engine::drainAutoreleasePool(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new PoolDrainer);
    return RUN_ALL_TESTS();
}
