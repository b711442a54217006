// The cloud client's answers cross from the database's thread to the main thread of the world
// it started in, and to no other.
#include <gtest/gtest.h>

#include <memory>

#include "online/CloudFetchUser.h"
#include "support/LocalCloud.h"
#include "support/TestWorld.h"

namespace {

// The client starts while a start-up world is current and lives on after that world has ended:
// the answer to its download, which arrives then, is dropped with that world's queue, and
// touches neither the world that ended nor the one that runs.
TEST(CloudAcrossWorlds, AnAnswerForAWorldThatHasEndedIsDropped) {
    LocalCloud cloud;
    TestWorld next;
    auto ended = std::make_unique<tw::World>();
    auto* client = next.world.CreateObject("CloudFetchUser")->AddComponent<CloudFetchUser>();
    ended.reset();

    client->_secondaryDatabase = std::make_unique<tw::CloudDatabase>(cloud.Options());
    client->DownloadLeaderBoardData(false, nullptr);
    ASSERT_TRUE(client->_secondaryDatabase->WaitIdle(120)) << "the cloud did not answer";
    next.world.RunFor(0.1);

    EXPECT_EQ(client->pendingDownloads(), 1) << "the answer reached a world that has ended";
    EXPECT_TRUE(client->lbDataList.empty());
}

}  // namespace
