/*
 * Drives the magazine window through the whole shell, the way a player would: clicks on hub and
 * window buttons, list rows clicked with the mouse, and news pushed by the shell. Each issue's
 * random draws are scripted in advance, so the cover, article, postage and ads come out fixed.
 * Checks then read the game state and the widgets found by object name. The widgets checked are
 * labels, lists, the article box and the visibility of the two panels. The last test resizes the
 * window to three widths and checks that every text fits.
 */
#include "tuning/magazine_screen.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/shell_fixture.h"
#include "tuning/magazine.h"
#include "tuning/parts_shop_screen.h"

namespace vimmari {
namespace {

using testing::ScriptedRandom;
using Items = std::vector<std::string>;

// The text of article 25, which buyIssue draws; it has no team, division or crowd word in it, so
// the fixture's names leave it unchanged.
constexpr const char* kCarShow =
    "American car show ensi viikonloppuna. Nyt se on taas täällä, American car show jossa nyt "
    "mukana niin uusimmat huippuautot, kuin hienoimmat klassikot. Tule sinäkin ihastelemaan.";

// The shell fixture supplies the shell, the shared game state, the scripted random source, the
// recorders for sound and dialogs, the picture store and the widget lookup used here.
class MagazineScreenTest : public ::testing::Test, public testing::ShellFixture {
protected:
    // Five marks is less than the price of an issue, so buying one leaves the money negative
    // unless a test raises it first; the hub is shown first because the tests start from its
    // buttons.
    MagazineScreenTest() {
        state.money = 5;
        state.teamName = "Kaahari";
        state.league.division = "4";
        state.calendar.year = 1980;
        shell->show(ScreenId::hub);
    }

    // Looks up a named child of the given type and records a non-fatal failure if it is absent;
    // callers still get the null pointer back and use it directly.
    template <class W>
    W* in(QWidget* root, const char* name) {
        W* w = find<W>(root, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // All lookups not qualified by a root search the magazine screen.
    template <class W>
    W* get(const char* name) {
        return in<W>(magazine(), name);
    }
    QString text(const char* label) { return get<QLabel>(label)->text(); }
    // Collects the list's rows top to bottom, so whole lists can be compared in display order.
    QStringList rows(const char* list) {
        QStringList out;
        auto* l = get<QListWidget>(list);
        for (int i = 0; i < l->count(); ++i) {
            out << l->item(i)->text();
        }
        return out;
    }
    // Clicks the centre of the row's rectangle on the viewport, so the selection comes from a real
    // mouse event rather than a programmatic change.
    void clickRow(const char* list, int row) {
        auto* l = get<QListWidget>(list);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(l->item(row)).center());
    }
    // Queues the raw value that makes the next draw in the range a..b come out as value.
    void draw(int value, int a, int b) { random.push(ScriptedRandom::rFor(value, a, b)); }

    // The hub's magazine button, with the draws of an issue: cover 2, the car show article, 50 mk
    // postage, the 16-inch rims and the kittens.
    void buyIssue() {
        // Cover 2 of 4; then article 25 of 30 with crowd word 1 of 6; then postage step 2 of 3,
        // which gives 50.
        draw(2, 1, 4);
        draw(25, 1, 30);
        draw(1, 1, 6);
        draw(2, 1, 3);
        // Ad 12 with stop draw 4 keeps the ad loop going; ad 24 with stop draw 1 ends it, giving
        // the two rows {12, 24}.
        draw(12, 1, 29);
        draw(4, 1, 6);
        draw(24, 1, 29);
        draw(1, 1, 6);
        // Cleared so that the recorded sound is only the issue's own.
        sound.calls.clear();
        in<QAbstractButton>(hub(), "Command19")->click();
        // Every queued draw must be used up; a leftover would mean the issue drew fewer times than
        // scripted. The assertion only leaves this helper, not the calling test.
        ASSERT_EQ(random.remaining(), 0u);
    }
};

TEST_F(MagazineScreenTest, TheHubSellsAnIssueEvenWithoutTheMoney) {
    EXPECT_TRUE(in<QWidget>(hub(), "Command19")->isVisible());
    buyIssue();
    ASSERT_TRUE(magazine()->isVisible());
    // The magazine opens on top of the hub rather than replacing it.
    EXPECT_TRUE(hub()->isVisible());
    EXPECT_EQ(magazine()->windowTitle(), "Lehti");
    EXPECT_EQ(sound.calls, Items{"play menu 1"});
    // 5 − 10 = −5: the purchase goes through even though the money does not cover it.
    EXPECT_EQ(state.money, -5);
    EXPECT_EQ(in<QLabel>(hub(), "Rahatilanne")->text(), "-5");
    EXPECT_EQ(get<QPlainTextEdit>("Text1")->toPlainText(), kCarShow);
    EXPECT_TRUE(get<QPlainTextEdit>("Text1")->isReadOnly());
    EXPECT_TRUE(get<ui::PictureBox>("kuva")->hasPicture());
    // A fresh issue opens with both panels closed.
    EXPECT_FALSE(get<QWidget>("Myyntipalsta")->isVisible());
    EXPECT_FALSE(get<QWidget>("Ostopalsta")->isVisible());
}

TEST_F(MagazineScreenTest, EachCoverIsAPictureOfItsOwn) {
    std::vector<QImage> covers;
    for (int cover = 1; cover <= 4; ++cover) {
        const QPixmap picture = pictures.get("kuvat/lehti/kuva" + std::to_string(cover) + ".jpg");
        ASSERT_FALSE(picture.isNull()) << cover;
        // Each of the four cover files must load, be taller than wide and differ pixel for pixel
        // from every other.
        EXPECT_GT(picture.height(), picture.width()) << "a cover stands upright";
        covers.push_back(picture.toImage());
    }
    for (std::size_t i = 0; i < covers.size(); ++i) {
        for (std::size_t j = i + 1; j < covers.size(); ++j) {
            EXPECT_NE(covers[i], covers[j]) << i + 1 << " " << j + 1;
        }
    }
}

TEST_F(MagazineScreenTest, AnAdOrderedByPostTurnsUpInThePartsShopsStock) {
    state.money = 2000;
    buyIssue();
    // Postage step 2 of the scripted issue.
    EXPECT_EQ(text("Postimaksu"), "50");
    sound.calls.clear();
    get<QPushButton>("Command2")->click();
    EXPECT_EQ(sound.calls, Items{"play menu 2"});
    ASSERT_TRUE(get<QWidget>("Myyntipalsta")->isVisible());
    EXPECT_EQ(rows("Myynti"), (QStringList{"16' aluvanteet, suorat ja hienot. Hinta 1300",
                                           "Annetaan kissanpentuja. Hinta 0"}));
    clickRow("Myynti", 0);
    EXPECT_EQ(text("Osa"), "16´-Aluvanteet");
    EXPECT_EQ(text("hinta"), "1300");
    // Price 1300 plus postage 50.
    EXPECT_EQ(text("Yhteensä"), "1350");

    sound.calls.clear();
    get<QPushButton>("Command3")->click();
    EXPECT_EQ(sound.calls, Items{"play menu 4"});
    EXPECT_EQ(dialogs.messages, Items{"Tilasit juuri osat..."});
    // 2000 − 10 for the issue, then − 1350 for the order.
    EXPECT_EQ(state.money, 1990 - 1350);
    EXPECT_EQ(in<QLabel>(hub(), "Rahatilanne")->text(), "640");
    // The pick is cleared after ordering, but the total of the order stays on show.
    EXPECT_EQ(text("Osa"), "");
    EXPECT_EQ(text("hinta"), "0");
    EXPECT_EQ(text("Yhteensä"), "1350");

    // The hub's parts-shop button replaces the magazine with the parts shop, whose list holds just
    // the part that arrived by post.
    in<QAbstractButton>(hub(), "Command2")->click();
    auto* tekniikka = shell->screen<PartsShopScreen>(ScreenId::partsShop);
    ASSERT_TRUE(tekniikka->isVisible());
    EXPECT_FALSE(magazine()->isVisible());
    auto* osat = in<QListWidget>(tekniikka, "osat");
    ASSERT_EQ(osat->count(), 1);
    EXPECT_EQ(osat->item(0)->text(), "16´-Aluvanteet");
}

// Money is −5 after the issue, short of the 1350 total, so the order is refused and the pick stays
// shown.
TEST_F(MagazineScreenTest, ARefusedOrderLeavesTheWindowAsItWas) {
    buyIssue();
    get<QPushButton>("Command2")->click();
    clickRow("Myynti", 0);
    get<QPushButton>("Command3")->click();
    EXPECT_EQ(dialogs.messages, Items{"Ei sinulla ole varaa tilata tuota osaa..."});
    EXPECT_EQ(text("Osa"), "16´-Aluvanteet");
    EXPECT_EQ(state.money, -5);
    EXPECT_TRUE(state.partsStore.empty());
}

TEST_F(MagazineScreenTest, ANewsItemChangesOnlyTheArticle) {
    state.magazineAds = {{"Iso cooler"}, 1700};
    buyIssue();
    get<QPushButton>("Command2")->click();
    get<QPushButton>("Command5")->click();
    clickRow("Myynti", 1);
    const QPixmap cover = get<ui::PictureBox>("kuva")->picture();
    // Closing with this button also puts the panels away; the check below relies on them opening
    // again.
    get<QPushButton>("Command1")->click();
    ASSERT_FALSE(magazine()->isVisible());

    // The panels were put away by "Poistu"; open them again and leave by the hub's menu instead.
    shell->show(ScreenId::magazine);
    get<QPushButton>("Command2")->click();
    get<QPushButton>("Command5")->click();
    // Leaving through the hub's menu, unlike the close button, keeps both panels marked as open.
    in<QAbstractButton>(hub(), "Command12")->click();
    ASSERT_FALSE(magazine()->isVisible());

    // News reopens the window with only the article replaced; the panels, ad rows, pick, own ads
    // and cover are as they were left.
    shell->news("Kaahari vaihtaa tekniikkaa.");
    ASSERT_TRUE(magazine()->isVisible());
    EXPECT_EQ(get<QPlainTextEdit>("Text1")->toPlainText(), "Kaahari vaihtaa tekniikkaa.");
    EXPECT_TRUE(get<QWidget>("Myyntipalsta")->isVisible());
    EXPECT_TRUE(get<QWidget>("Ostopalsta")->isVisible());
    EXPECT_EQ(rows("Myynti"), (QStringList{"16' aluvanteet, suorat ja hienot. Hinta 1300",
                                           "Annetaan kissanpentuja. Hinta 0"}));
    EXPECT_EQ(text("Osa"), "Kissanpentuja");
    // The kittens cost 0, so the total is the postage 50 alone.
    EXPECT_EQ(text("Yhteensä"), "50");
    EXPECT_EQ(rows("Osat"), QStringList{"Iso cooler"});
    EXPECT_EQ(get<ui::PictureBox>("kuva")->picture().toImage(), cover.toImage());
}

// The player's own ads are shown without any issue bought: news alone opens the window.
TEST_F(MagazineScreenTest, ThePlayersOwnAdsAndTheirButtons) {
    state.magazineAds = {{"Japanilainen pikkuturbo", "5-v Getrac"}, 2345};
    shell->news(kCarShow);
    sound.calls.clear();
    // Opens the own-ads panel; Command4 closes it, and Command1 closes the window and clears both
    // panel flags in the state.
    get<QPushButton>("Command5")->click();
    EXPECT_EQ(sound.calls, Items{"play menu 2"});
    ASSERT_TRUE(get<QWidget>("Ostopalsta")->isVisible());
    EXPECT_EQ(rows("Osat"), (QStringList{"Japanilainen pikkuturbo", "5-v Getrac"}));
    EXPECT_EQ(text("Yhteishinta"), "2345");

    sound.calls.clear();
    get<QPushButton>("Command4")->click();
    EXPECT_EQ(sound.calls, Items{"play menu 1"});
    EXPECT_FALSE(get<QWidget>("Ostopalsta")->isVisible());

    get<QPushButton>("Command2")->click();
    get<QPushButton>("Command5")->click();
    sound.calls.clear();
    get<QPushButton>("Command1")->click();
    EXPECT_EQ(sound.calls, Items{"play menu 1"});
    EXPECT_FALSE(magazine()->isVisible());
    EXPECT_FALSE(state.magazine.adsShown);
    EXPECT_FALSE(state.magazine.ownAdsShown);
}

// With no issue bought there is no cover, no ad rows and the default postage of 50.
TEST_F(MagazineScreenTest, BeforeTheFirstIssueThePostageIsFiftyAndNothingIsListed) {
    shell->news(kCarShow);
    get<QPushButton>("Command2")->click();
    get<QPushButton>("Command5")->click();
    EXPECT_FALSE(get<ui::PictureBox>("kuva")->hasPicture());
    EXPECT_EQ(rows("Myynti"), QStringList{});
    EXPECT_EQ(text("Postimaksu"), "50");
    EXPECT_EQ(text("hinta"), "0");
    EXPECT_EQ(text("Yhteensä"), "0");
    EXPECT_EQ(rows("Osat"), QStringList{});
    EXPECT_EQ(text("Yhteishinta"), "0");
}

// With both panels open and their longest contents, every text shows whole at the sizes the
// window takes.
TEST_F(MagazineScreenTest, EveryTextFitsAtEveryWindowSize) {
    // A ten-row ad list with a long pick and the top postage, both panels open and cover 3, to
    // load every label at once.
    state.magazine.ads = {16, 11, 10, 6, 23, 26, 27, 22, 1, 12};
    state.magazine.part = "Kartaani ja vauhtipyörä";
    state.magazine.price = 3000;
    state.magazine.postage = 80;
    state.magazine.total = 3080;
    state.magazine.adsShown = true;
    state.magazine.ownAdsShown = true;
    state.magazine.cover = 3;
    state.magazineAds = {
        {"Japanilainen pikkuturbo", "2x50mm Dellorton tuplat", "3.5´ Martelius putkisto",
         "ruiskuturbon imusarja", "Garretin twinturbo", "Auto hi-fi laitteet"},
        59994};
    // The longest article of all, with a team name as long as the box takes.
    state.teamName = "Äkäslompolon Kaahaajat";
    // Finds the longest text over all articles, using the longest crowd word of the six.
    std::string longest;
    for (int n = 1; n <= kArticleCount; ++n) {
        const std::string article = articleText(n, state, "toiset kilpailijat");
        if (article.size() > longest.size()) {
            longest = article;
        }
    }
    shell->news(longest);
    MagazineScreen* lehti = magazine();
    // The panel's width on windows of 800 × 600, 1280 × 960 and 1920 × 1080 (the surface is
    // letterboxed).
    for (const int width : {607, 971, 1092}) {
        lehti->resize(width,
                      width * MagazineScreen::kTwips.height() / MagazineScreen::kTwips.width());
        for (QLabel* label : lehti->findChildren<QLabel*>()) {
            // Labels hidden with their panel or left empty are skipped; visibility is judged
            // relative to the screen, not the desktop.
            if (label->isVisibleTo(lehti) && !label->text().isEmpty()) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                          label->contentsRect().width())
                    << label->objectName().toStdString() << " " << label->text().toStdString()
                    << " at " << width;
                EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height())
                    << label->text().toStdString() << " at " << width;
            }
        }
        for (QPushButton* button : lehti->findChildren<QPushButton*>()) {
            // The 8 pixels leave room for the button's frame around its text.
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
                << button->objectName().toStdString() << " at " << width;
        }
        for (const char* name : {"Myynti", "Osat"}) {
            auto* list = get<QListWidget>(name);
            for (int i = 0; i < list->count(); ++i) {
                // Each row must fit the viewport's width, with the same 8-pixel margin.
                EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(i)->text()) + 8,
                          list->viewport()->width())
                    << list->item(i)->text().toStdString() << " at " << width;
            }
        }
        // The article shows whole without scrolling.
        auto* text1 = get<QPlainTextEdit>("Text1");
        // The article box must show the longest article without a vertical scroll bar.
        EXPECT_FALSE(text1->verticalScrollBar()->isVisible()) << width;
    }
}

}  // namespace
}  // namespace vimmari
