// Ray casts against colliders that turn with the objects above them.
#include <gtest/gtest.h>

#include "platform/engine/Physics2D.h"
#include "platform/ui/Builder.h"
#include "support/TestWorld.h"

namespace {

// A square collider of side 100 whose centre is `offset` from the centre of a board.
tw::PolygonCollider2D* Square(tw::GameObject* board, const std::string& name, tw::Vec2 offset) {
    tw::GameObject* o = tw::ui::MakeRect(name, board, offset, {100, 100});
    return o->AddComponent<tw::PolygonCollider2D>();
}

TEST(Physics2D, TheRayFindsTheNearestColliderOnItsWay) {
    TestWorld w;
    tw::GameObject* canvas = tw::ui::MakeCanvas("Canvas");
    tw::GameObject* board = tw::ui::MakeRect("Board", canvas, {0, 0}, {400, 400});
    auto* near = Square(board, "Near", {0, 100});
    Square(board, "Far", {0, -100});
    // From above the board, straight down: the upper square first, at its top edge.
    const tw::Vec2 centre = tw::Physics2D::ToWorld(board, {0, 0});
    tw::RaycastHit2D hit = tw::Physics2D::Raycast(centre + tw::Vec2{0, 300}, {0, -1}, 200);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 150, 0.01);
    // Too short a ray reaches nothing; a ray that starts inside hits at once.
    EXPECT_FALSE(tw::Physics2D::Raycast(centre + tw::Vec2{0, 300}, {0, -1}, 100));
    hit = tw::Physics2D::Raycast(centre + tw::Vec2{0, 100}, {0, -1}, 10);
    EXPECT_EQ(hit.collider, near);
    EXPECT_EQ(hit.distance, 0);
    // An inactive collider is not there.
    near->gameObject()->SetActive(false);
    hit = tw::Physics2D::Raycast(centre + tw::Vec2{0, 300}, {0, -1}, 500);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, "Far");
}

TEST(Physics2D, CollidersTurnWithTheBoard) {
    TestWorld w;
    tw::GameObject* canvas = tw::ui::MakeCanvas("Canvas");
    tw::GameObject* board = tw::ui::MakeRect("Board", canvas, {0, 0}, {400, 400});
    auto* right = Square(board, "Right", {150, 0});
    const tw::Vec2 centre = tw::Physics2D::ToWorld(board, {0, 0});
    const tw::Vec2 above = centre + tw::Vec2{0, 190};
    EXPECT_FALSE(tw::Physics2D::Raycast(above, {0, -1}, 60));
    // A quarter turn anticlockwise brings the square from the right to the top.
    board->transform.rotation = 90;
    const tw::RaycastHit2D hit = tw::Physics2D::Raycast(above, {0, -1}, 60);
    EXPECT_EQ(hit.collider, right);
    EXPECT_NEAR(hit.distance, 0, 0.01);
    EXPECT_TRUE(right->OverlapPoint(centre + tw::Vec2{0, 150}));
    EXPECT_FALSE(right->OverlapPoint(centre + tw::Vec2{150, 0}));
}

}  // namespace
