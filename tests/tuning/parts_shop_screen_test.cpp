/*
 * Drives the parts shop screen as a widget over the Kadett career from kadettCareer, checking what
 * the player sees and what each click changes in the shared state. The fixture puts the career in
 * place, builds the screen from the ScreenFixture's services, sizes it and shows it, and every
 * test then calls open() before it touches any widget. Helpers find widgets by object name, click
 * their centres with QTest, emit a combo's activated signal as a user choice would, and read
 * labels and the stock list's rows. Random draws are pushed just before the click that uses them,
 * so the pushes must follow the order in which the screen draws.
 */
#include "tuning/parts_shop_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "support/screen_fixture.h"
#include "tuning/parts_shop_fixture.h"

namespace vimmari {
namespace {

using Items = std::vector<std::string>;

// The shop on its own, over the Kadett career of the rules' tests, at the size it has on an
// 800 × 600 surface.
class PartsShopScreenTest : public ::testing::Test, public testing::ScreenFixture {
protected:
    // The career is replaced before the screen is made. 607 × 527 is the panel's size on an 800 ×
    // 600 window, the first of the widths the fit test walks through.
    PartsShopScreenTest() {
        state = testing::kadettCareer();
        shop = std::make_unique<PartsShopScreen>(services);
        shop->resize(607, 527);
        shop->show();
    }
    // Looks the widget up by object name under the shop. A missing one records a failure naming
    // it, and the helper gives back null.
    template <class W>
    W* get(const char* name) {
        W* w = find<W>(shop.get(), name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // A real left click at the widget's centre, so it goes through Qt's mouse events. Labels such
    // as nokkap and Stereot react to it as well as buttons do.
    void click(const char* name) {
        QWidget* w = get<QWidget>(name);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    // A code absent from the list fails and returns from this helper only, and the test goes on.
    // The combo is given no current index, only the activated signal.
    void pickFromList(const char* list, const char* code) {
        auto* combo = get<QComboBox>(list);
        const int i = combo->findText(QString::fromUtf8(code));
        ASSERT_GE(i, 0) << code;
        emit combo->activated(i);
    }
    // Picking a stock row draws its bonus, so the draw k (1..3) must be queued before the click.
    // The click goes to the viewport, which is the widget that receives mouse events in a list
    // view, at the row's own rectangle.
    void clickStockRow(int row, int k = 3) {
        random.push(testing::ScriptedRandom::rFor(k, 1, 3));
        auto* osat = get<QListWidget>("osat");
        const QRect rect = osat->visualItemRect(osat->item(row));
        QTest::mouseClick(osat->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QString text(const char* name) { return get<QLabel>(name)->text(); }
    // The stock list's rows, top to bottom, as the player sees them.
    QStringList stock() {
        QStringList rows;
        auto* osat = get<QListWidget>("osat");
        for (int i = 0; i < osat->count(); ++i) {
            rows << osat->item(i)->text();
        }
        return rows;
    }

    std::unique_ptr<PartsShopScreen> shop;
};

// The Kadett career has an empty stock, so taking the car away leaves nothing to show and open()
// refuses with one message.
TEST_F(PartsShopScreenTest, IsRefusedWithNoCarAndAnEmptyStock) {
    state.car.ownedCar = nullptr;
    EXPECT_FALSE(shop->open());
    EXPECT_EQ(dialogs.messages, (Items{"Sinulla ei ole autoa eikä varastossa osia..."}));
}

// 1976 is used so the fitted turbo survives opening; the 1974 test shows the same turbo thrown
// away.
TEST_F(PartsShopScreenTest, ShowsTheFittedPartsAndTheListsUnderTheirCaptions) {
    state.calendar.year = 1976;
    state.car.parts.turbo = "Garret 1";
    ASSERT_TRUE(shop->open());
    EXPECT_EQ(text("otsake"),
              "         Autossa       -      Myytävänä     -      Kuva        -       "
              "Omat osat tallissa");
    EXPECT_EQ(text("Moottorip"), "1.2s-4");
    EXPECT_EQ(text("vanteetp"), "13´-Festivalvanteet");
    EXPECT_EQ(text("Alustap"), "vakio alusta");
    EXPECT_EQ(text("Turbop"), "Garret 1") << "turbos are made from 1975";
    EXPECT_EQ(text("Coolerp"), "");
    // Every list opens with its caption as placeholder and no current item. Of the fourteen, only
    // Combo8 (coolers) is disabled in this career.
    const char* captions[][2] = {
        {"Combo1", "Moottorit"},   {"Combo2", "Kannet"},      {"Combo3", "Nokka-akselit"},
        {"Combo4", "Kaasuttimet"}, {"Combo5", "Vaihteistot"}, {"Combo6", "Perät"},
        {"Combo7", "Turbot"},      {"Combo8", "Coolerit"},    {"Combo9", "Putkistot"},
        {"Combo10", "Vanteet"},    {"Combo11", "Pakosarjat"}, {"Combo12", "Renkaat"},
        {"Combo13", "Imusarjat"},  {"Combo14", "Alustat"},
    };
    for (const auto& [name, caption] : captions) {
        auto* combo = get<QComboBox>(name);
        EXPECT_EQ(combo->placeholderText(), QString::fromUtf8(caption)) << name;
        EXPECT_EQ(combo->currentIndex(), -1) << name;
        EXPECT_EQ(combo->isEnabled(), std::string_view(name) != "Combo8") << name;
    }
    // Combo12 holds 18 tyres in this career, the first being Elokuva Renkaat, and the engine list
    // keeps the order of partsOffered.engines.
    EXPECT_EQ(get<QComboBox>("Combo12")->count(), 18);
    EXPECT_EQ(get<QComboBox>("Combo12")->itemText(0), "Elokuva Renkaat");
    EXPECT_EQ(get<QComboBox>("Combo1")->itemText(0),
              QString::fromStdString(state.partsOffered.engines.front()));
    EXPECT_EQ(get<QCheckBox>("automaatti")->text(), "Autom. asennus ja irrotus");
    EXPECT_EQ(get<QCheckBox>("automaatti")->toolTip(), "Asentaa osat suoraan oston yhteydessä.");
    EXPECT_FALSE(get<QCheckBox>("automaatti")->isChecked());
    EXPECT_FALSE(get<QWidget>("Kysymys")->isVisible());
    EXPECT_FALSE(get<QWidget>("Stereot")->isVisible());
    const char* buttons[][2] = {{"Command10", "Osta"},
                                {"Command28", "Asenna osa"},
                                {"Command25", "Myy"},
                                {"Command6", "Lehteen myyntiin"},
                                {"Command9", "Sulje"}};
    for (const auto& [name, caption] : buttons) {
        EXPECT_EQ(get<QPushButton>(name)->text(), caption) << name;
    }
}

// Before 1975 the fitted turbo is taken off on opening and is not kept in the stock, and the turbo
// list stays disabled.
TEST_F(PartsShopScreenTest, ThrowsAwayATurboBefore1975AndKeepsTheListClosed) {
    state.calendar.year = 1974;
    state.car.parts.turbo = "Garret 1";
    ASSERT_TRUE(shop->open());
    EXPECT_EQ(text("Turbop"), "");
    EXPECT_FALSE(get<QComboBox>("Combo7")->isEnabled());
    EXPECT_TRUE(stock().isEmpty());
}

// A pick fills the name, price and picture, and the combo goes back to index -1 so that its
// caption shows again.
TEST_F(PartsShopScreenTest, BuysThePickedPartIntoTheStock) {
    ASSERT_TRUE(shop->open());
    pickFromList("Combo12", "225 Slicksikumet");
    EXPECT_EQ(text("text2"), "225 Slicksikumet");
    EXPECT_EQ(text("hinta"), "800");
    EXPECT_TRUE(get<ui::PictureBox>("Kuva")->hasPicture());
    EXPECT_EQ(get<QComboBox>("Combo12")->currentIndex(), -1) << "the caption shows again";

    // Buying these tyres uses two draws. The box is unticked, so the tyres go to the stock, 10000
    // − 800 = 9200 is left, and the fitted tyres stay stock.
    random.push(0.5);
    random.push(0.5);
    click("Command10");
    EXPECT_EQ(state.money, 9200);
    EXPECT_EQ(stock(), QStringList{"225 Slicksikumet"});
    EXPECT_EQ(text("kumetp"), "vakio kumet");
    EXPECT_EQ(dialogs.messages, (Items{"Osa ostettu"}));
    EXPECT_GT(navigator.changes, 0) << "the hub's money follows";
}

// With the box ticked, the engine goes on at purchase. The old 1.2s-4 enters the stock and is
// picked at once, and the second draw is its bonus, giving 230.
TEST_F(PartsShopScreenTest, FitsAtOnceWithTheBoxTicked) {
    ASSERT_TRUE(shop->open());
    click("automaatti");
    EXPECT_TRUE(state.automaticInstall);
    pickFromList("Combo1", "1.6s-4");
    random.push(0.5);  // the ignition timing
    random.push(0.5);  // the offer for the old engine, picked afterwards
    click("Command10");
    EXPECT_EQ(text("Moottorip"), "1.6s-4");
    EXPECT_EQ(stock(), QStringList{"1.2s-4"});
    EXPECT_EQ(get<QListWidget>("osat")->currentRow(), 0);
    EXPECT_EQ(text("text2"), "1.2s-4");
    EXPECT_EQ(text("hinta"), "230");
}

// Clicking a fitted part's label takes it off into the stock. Picking it back at k = 1 shows 90,
// and fitting it uses one timing draw. After that the stock is empty, so the pick is cleared to an
// empty name and 0.
TEST_F(PartsShopScreenTest, TakesAPartOffWithAClickAndFitsItAgainFromTheStock) {
    ASSERT_TRUE(shop->open());
    click("nokkap");
    EXPECT_EQ(text("nokkap"), "");
    EXPECT_EQ(stock(), QStringList{"vakio nokka"});
    EXPECT_EQ(dialogs.messages, (Items{"Nokka-akseli irroitettu ja lisätty osiin"}));

    clickStockRow(0, 1);
    EXPECT_EQ(text("text2"), "vakio nokka");
    EXPECT_EQ(text("hinta"), "90");
    random.push(0.5);  // the ignition timing
    click("Command28");
    EXPECT_EQ(text("nokkap"), "vakio nokka");
    EXPECT_TRUE(stock().isEmpty());
    EXPECT_EQ(text("text2"), "");
    EXPECT_EQ(text("hinta"), "0");
}

// Row 0 picked at k = 2 and sold: 10000 + 1530 = 11530.
TEST_F(PartsShopScreenTest, SellsAPickedStockPart) {
    state.partsStore = {"6-v Rally"};
    ASSERT_TRUE(shop->open());
    clickStockRow(0, 2);
    click("Command25");
    EXPECT_EQ(state.money, 11530);
    EXPECT_TRUE(stock().isEmpty());
}

// The asking-price box defaults to 50 and holds four digits, so it can hold 0..9999. The draw
// 0.999 gives the top of 30..79, so the limit here is 2 × 10 + 79 = 99. A refused price still uses
// its draw, so each try queues its own.
TEST_F(PartsShopScreenTest, ListsAPartAtAnAskingPriceTheMagazineTakes) {
    state.partsStore = {"Kissanpentuja"};
    ASSERT_TRUE(shop->open());
    clickStockRow(0);
    click("Command6");
    ASSERT_TRUE(get<QWidget>("Kysymys")->isVisible());
    auto* hinnalla = get<QLineEdit>("Hinnalla");
    EXPECT_EQ(hinnalla->text(), "50");
    EXPECT_EQ(hinnalla->maxLength(), 4);

    hinnalla->setText("100");  // above 2 × 10 + 79 at the highest draw
    random.push(0.999);
    click("Command30");
    EXPECT_EQ(dialogs.messages,
              (Items{"Sinulla on aivan liian kova hinta, et saa koskaan myytyä osiasi"}));
    EXPECT_TRUE(get<QWidget>("Kysymys")->isVisible());

    hinnalla->setText("99");
    random.push(0.999);
    click("Command30");
    EXPECT_FALSE(get<QWidget>("Kysymys")->isVisible());
    EXPECT_EQ(state.magazineAds.parts, (Items{"Kissanpentuja"}));
    EXPECT_EQ(state.magazineAds.total, 99);
    EXPECT_TRUE(stock().isEmpty());
}

// childAt gives whichever widget lies at (20, 20) of the shop. A click there closes the box, lists
// nothing, keeps the stock and shows no message.
TEST_F(PartsShopScreenTest, TheAskingPriceBoxIsLeftWithoutListingByAClickBesideIt) {
    state.partsStore = {"4-v"};
    ASSERT_TRUE(shop->open());
    clickStockRow(0);
    click("Command6");
    ASSERT_TRUE(get<QWidget>("Kysymys")->isVisible());
    QWidget* beside = shop->childAt(QPoint(20, 20));  // what lies under the mouse there
    ASSERT_NE(beside, nullptr);
    QTest::mouseClick(beside, Qt::LeftButton, {}, beside->mapFrom(shop.get(), QPoint(20, 20)));
    EXPECT_FALSE(get<QWidget>("Kysymys")->isVisible());
    EXPECT_EQ(stock(), QStringList{"4-v"});
    EXPECT_TRUE(state.magazineAds.parts.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

// The Stereot label shows only while a set is fitted. Clicking it takes the set off into the stock
// and hides the label.
TEST_F(PartsShopScreenTest, ShowsTheHiFiSetWhileItIsFitted) {
    state.accessories.stereo = "Auto hi-fi laitteet";
    ASSERT_TRUE(shop->open());
    ASSERT_TRUE(get<QWidget>("Stereot")->isVisible());
    EXPECT_EQ(text("Stereot"), "Auto hi-fi laitteet");
    click("Stereot");
    EXPECT_FALSE(get<QWidget>("Stereot")->isVisible());
    EXPECT_EQ(stock(), QStringList{"Auto hi-fi laitteet"});
    EXPECT_EQ(dialogs.messages, (Items{"Auto hi-fi laitteisto irroitettu ja lisätty osiin"}));
}

// Closing draws 1..7. With 2 no article is written, and with 1 an article is written with the
// rumour about the player's name. Every close is recorded with the navigator.
TEST_F(PartsShopScreenTest, ClosingMaySpreadARumourInTheMagazine) {
    ASSERT_TRUE(shop->open());
    random.push(testing::ScriptedRandom::rFor(2, 1, 7));
    click("Command9");
    EXPECT_EQ(navigator.closed, std::vector<ScreenId>{ScreenId::partsShop});
    EXPECT_TRUE(navigator.articles.empty());
    random.push(testing::ScriptedRandom::rFor(1, 1, 7));
    click("Command9");
    EXPECT_EQ(navigator.articles, (Items{rumourText("Kaahari")}));
}

// Every caption, label and button shows its whole text at the sizes the window takes.
TEST_F(PartsShopScreenTest, EveryTextFitsAtEveryWindowSize) {
    // Long part names go into the stock and the slots, and a stereo is fitted, so the stock list,
    // the labels and the Stereot label carry long texts while they are measured.
    state.partsStore = {"Japanilainen pikkuturbo", "2x50mm Dellorton tuplat"};
    PartSlots& p = state.car.parts;
    p.carburettor = "2x50mm Dellorton tuplat";
    p.turbo = "Japanilainen pikkuturbo";
    p.exhaustPipe = "3.5´ Martelius putkisto";
    p.intakeManifold = "ruiskuturbon imusarja";
    state.accessories.stereo = "Auto hi-fi laitteet";
    ASSERT_TRUE(shop->open());
    // The panel's width on windows of 800 × 600, 1024 × 768, 1280 × 960 and 1920 × 1080 (the
    // surface is letterboxed).
    for (const int width : {607, 777, 971, 1092}) {
        // The height follows the kTwips aspect ratio, so each width gives the panel's proportions.
        shop->resize(width,
                     width * PartsShopScreen::kTwips.height() / PartsShopScreen::kTwips.width());
        // Only labels that are visible, unwrapped and not empty are measured, each against its
        // contents rectangle rather than its whole size.
        for (QLabel* label : shop->findChildren<QLabel*>()) {
            if (label->isVisibleTo(shop.get()) && !label->wordWrap() && !label->text().isEmpty()) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                          label->contentsRect().width())
                    << label->objectName().toStdString() << " " << label->text().toStdString()
                    << " at " << width;
            }
        }
        // A button must fit its text with 8 px to spare.
        for (QPushButton* button : shop->findChildren<QPushButton*>()) {
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
                << button->objectName().toStdString() << " at " << width;
        }
        auto* automaatti = get<QCheckBox>("automaatti");
        EXPECT_LE(automaatti->sizeHint().width(), automaatti->width()) << width;
        // Each stock row must fit the viewport with 8 px to spare.
        auto* osat = get<QListWidget>("osat");
        for (int i = 0; i < osat->count(); ++i) {
            EXPECT_LE(osat->fontMetrics().horizontalAdvance(osat->item(i)->text()) + 8,
                      osat->viewport()->width())
                << osat->item(i)->text().toStdString() << " at " << width;
        }
        // A combo's caption must fit with 30 px left over beside it.
        for (QComboBox* combo : shop->findChildren<QComboBox*>()) {
            EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->placeholderText()) + 30,
                      combo->width())
                << combo->objectName().toStdString() << " at " << width;
        }
    }
}

}  // namespace
}  // namespace vimmari
