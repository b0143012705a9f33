// The gift card names the roster car it gives and hides the level behind it.
#include "tests/scenarios/StuntLevelFixture.h"

#include "engine/systems/ui/Image.h"
#include "engine/systems/ui/Text.h"
#include "game/scenes/CarTemplates.h"

using namespace game;

TEST(GiftCard, EachGiftShowsTheRosterNameOfItsCarOnAnOpaqueCard) {
    StuntLevel lv(0);
    // Car 0 has no gift, so the list is one shorter than the roster and gift i stands for car i +
    // 1: gift 0 must show the name of roster entry 1.
    ASSERT_EQ(int(lv.gm->giftCars.size()), game::CarCount() - 1);
    for (int i = 0; i < int(lv.gm->giftCars.size()); ++i) {
        eng::Transform* name = lv.gm->giftCars[i]->transform().FindDeep("Name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->gameObject().GetComponent<eng::Text>()->GetText(), game::CarRoster()[i + 1].displayName)
            << "gift " << i << " gives car " << i + 1;
    }
    eng::Transform* card = lv.gm->FreeCarGiftPanel->transform().FindDeep("Card");
    ASSERT_NE(card, nullptr);
    // An alpha of 1 lets nothing of the level through the card.
    EXPECT_EQ(card->gameObject().GetComponent<eng::Image>()->color.a, 1.0f);
}
