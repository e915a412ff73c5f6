/*
 * Tests the magazine's game logic directly on a GameState, with no window. They cover the fixed
 * tables of ads, crowd words and articles, and the conditions that let an article or ad run. They
 * also cover buying an issue from scripted draws, picking and ordering an ad, the panel buttons,
 * news, and selling the player's own ads. The helper everything() renders the career and magazine
 * state as one string, so a refused or idle step can be checked against a before/after comparison.
 * The draw helpers queue values in the order an issue consumes them: cover, then article and crowd
 * pairs until one can run, then postage, then ad and stop pairs.
 */
#include "tuning/magazine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "racing/race_result.h"
#include "support/career_snapshot.h"
#include "support/recording_dialogs.h"
#include "support/recording_sound.h"
#include "support/scripted_random.h"
#include "tuning/parts_shop.h"

namespace vimmari {
namespace {

using testing::RecordingDialogs;
using testing::RecordingSound;
using testing::ScriptedRandom;
using Items = std::vector<std::string>;

// The classified ads as the game prints them.
struct AdRow {
    int number;
    const char* text;
    // Which car or calendar state lets the ad run, checked through adRuns.
    AdCondition condition;
    // The name of what an order of this ad hands over, whether a stock item or a machining step.
    const char* delivers;
    int price;
};
// Ads 1 to 29 in number order; each row's price is also the number closing its text.
const AdRow kAdRows[] = {
    {1, "2.0l Tenkiikka, vähän käytetty. Hinta 1300", AdCondition::always, "2.0s-4", 1300},
    {2, "Solexin tuplat. Tarpeettomat. Hinta 1100", AdCondition::always, "2x35mm Solexin tuplat",
     1100},
    {3, "230 nokka, tarpeettomana. Hinta 600", AdCondition::always, "230 sports nokka", 600},
    {4, "5-v Getrac laatikko. On kunnossa. Hinta 900", AdCondition::always, "5-v Getrac", 900},
    {5, "Superlyhyt perä. Hyvässä kunnossa. Hinta 450", AdCondition::rearWheelDrive, "superlyhyt",
     450},
    {6, "Nissanin pikkuturbo. Vähän käytetty. Hinta 700", AdCondition::turboList,
     "Japanilainen pikkuturbo", 700},
    {7, "Cooleri, pieni. Tarpeettomana. Hinta 400", AdCondition::intercoolerList, "Pieni cooler",
     400},
    {8, "Imusarja tuplille. Tarpeettomana. Hinta 250", AdCondition::always, "imusarja tuplille",
     250},
    {9, "Turbon imusarja. Tarpeettomana. Hinta 400", AdCondition::always, "turbon imusarja", 400},
    {10, "Sports peltisatsi. Todella tehokas. Hinta 1800", AdCondition::always, "Sports Peltisarja",
     1800},
    {11, "15' aluvanteet 5 puolat, ei kierot. Hinta 1100", AdCondition::always, "15´-Aluvanteet",
     1100},
    {12, "16' aluvanteet, suorat ja hienot. Hinta 1300", AdCondition::always, "16´-Aluvanteet",
     1300},
    {13, "1.6l tekniikka, ei revitelty. Hinta 600", AdCondition::always, "1.6s-4", 600},
    {14, "Pakoputken paukkulaakerit, uudet. Hinta 200", AdCondition::always, "Paukkulaakerit", 200},
    {15, "Kampikammion kattovalo, siisti. Hinta 100", AdCondition::always, "Kampikammion valo",
     100},
    {16, "Kevennetty vauhtipyörä ja kartaani. Hinta 700", AdCondition::always,
     "Kartaani ja vauhtipyörä", 700},
    {17, "16-v twincam, Juuri työstetty. Hinta 1300", AdCondition::always, "16-v twincam", 1300},
    {18, "Tuplalevy kytkin. Luistaa vähän. Hinta 800", AdCondition::always, "Tuplalevy kytkin",
     800},
    {19, "Takomännät. Täysin uudet. Hinta 3000", AdCondition::always, "Takomännät", 3000},
    {20, "Wunderbaumeja ja karvanoppia. Hinta 100", AdCondition::always, "Nopat ja kuuset", 100},
    {21, "Käyttämättömät 225 Renkaat. Hinta 600", AdCondition::always, "225 Normaalikumet", 600},
    {22, "Kaksikurkkunen dellorton kaasutin. Hinta 850", AdCondition::always,
     "40mm/40mm 2-k Dellorto", 850},
    {23, "14' peltivanteet renkailla. Hyvät. Hinta 500", AdCondition::always, "Vanteet ja kumet",
     500},
    {24, "Annetaan kissanpentuja. Hinta 0", AdCondition::always, "Kissanpentuja", 0},
    {25, "Tekomännät. Täysin uudet. Hinta 1000", AdCondition::always, "Tekomännät", 1000},
    {26, "CD soitin, vahvistin ja basso. Hinta 1000", AdCondition::always, "Auto hi-fi laitteet",
     1000},
    {27, "Ralli ratti ja penkki. Siistit! Hinta 700", AdCondition::always, "Ralli ratti & penkki",
     700},
    {28, "Sports mittaristo. 3 mittaria. Hinta 300", AdCondition::always, "Sports mittaristo", 300},
    {29, "80 Alustasarja. Lähes uudet. Hinta 300", AdCondition::always, "80 mm alusta", 300},
};

// The articles with the team "Kaahari", the division "3" and the crowd word "kriitikot".
const char* const kArticleTexts[] = {
    "Taas alkaa vimmarikausi olevan lopuillaan ja viimeisistä pisteistä taistellaan rankasti. Saa "
    "nähdä kuka lopuksi vie voiton, sillä taistelu on ollut todella tiukkaa tällä kaudella.",
    "Taas alkaa vimmarikausi olemaan loppua kohti. Pisteet alkavat jakamaan jo kilpailijat "
    "nousijoihin ja tipahtajiin, mutta saa nähdä miten tässä vielä käy.",
    "Vimmarin kausi on tuntunut alkavan ihan normaaliin tapaan. Pisteet jakautuvat tasaisesti "
    "kilpailijoille eikä suurempia muutoksia viimekauteen tunnu olevan.",
    "Uusi kausi tekee taas tuloaan ja autot alkavat olla jo huippukunnossa. Saa nähdä miten "
    "pisteet lähtevät jakautumaan kun kautta päästään etenemään pidemmälle.",
    "Kaahari voittoputki jatkuu.Kaahari tuntuu olevan hyvässä iskussa tälläkaudella ja on pitänyt "
    "kilpailupisteensä tasaisesti hyvissä asemissa.",
    "Koneinsinöörit ovat varoittaneet ilokaasujärjestelmien vaarallisuudesta. Järjestelmän "
    "tarkistus onkin erittäin tärkeä asia kaasua käyttäen, sillä yksikin kipinän jääminen väliin "
    "räjäyttää sylinterin.",
    "Koneinsinöörit ovat tutkineet ahtopaineiden suorituskykyä korkeilla paineilla. Tuloksena "
    "oli,että turboja käytettäessä yli 1.2 bar:illa turbojen kestävyys heikkeni erittäin suuresti. "
    "Suositeltavaa onkin juuri sopivat paineet.",
    "Insinöörit lupailevat turboahdinta seuraavaksi vuodeksi. Turboahdolla saadaan moottorille "
    "aikaan valtavat tehot. Turbopakosarjalle ja turboyhdistelmälle luvataan tehoja lähes 100 hv.",
    "Insinöörit lupailevat cooler jäähdytintä turbolle seuraavaksi vuodeksi. Cooler jäähdyttää "
    "ahtoilman eli antaa turbolle kestävyyttä ja suorituskykyä. Lisätehoja lupaillaan lähes 20 hv.",
    "Seuraavalle vuodelle lupaillaan hukkaporin säätöä ensivuodelle. Hukkaportin säätö "
    "mahdollistaa turbon ahtopaineiden säädön. Ahtopaineiden säädöllä voidaan saada aikaan jopa 30 "
    "hv.",
    "Seuraavalle vuodelle lupaillaan sips teholastusarjaa ruisku järjestelmille. Supersips antaa "
    "ruiskulle maksimaalisen suorituskyvyn ja tuo lisää noin kymmenisen hevosvoimaa.",
    "Ensi vuodelle luvataan ilokaasujärjestelmää sanovat insinöörit. Ilokaasujärjestelmä "
    "mahdollistaa tekniikalle maksimaalisen suorituskyvyn ja toimii manuaalisesti vivustolla joka "
    "aukaisee kaasuhanan. Hevosvoimien lisääntyminen on suhteellinen auton tehoille.",
    "Autojen tekniikka on kehittynyt huimasti. Autojen tuotanto kasvaa yhä enemmän uuden tekniikan "
    "mahdollistamana. Ensivuosikymmeneksi luvataankin paljon uusia korimalleja.",
    "Takavetoisille alkaa tulemaan vastusta etuvetoisilta autoilta. Japanilaistehtaat alkavat "
    "tuottamaan massatuotannolla etuvetoisia autoja. Etuvetoiset autot ovat pienikustanteisia "
    "rakentaa tehtailla.",
    "Etuvetoisia autoja tuotetaan yhä enemmän. Monet autotehtaat ovat siirtyneet etuvetoisten "
    "autojen tuotantoon kustannussyistä. Uudet automallit ovat pieniruokaisia ja etuvetoisia.",
    "Uusia automalleja ei ole luvassa vähään aikaan. Autotehtaat ovat tuntuneet lopettavan "
    "tuotannon kokonaan kummastelee kuluttajat.",
    "3 sarjassa seurataan suorastaan jännitystaistelua. Pistejakautuma on ollut todella tasaista "
    "ja mestaruudesta saa taistella toden teolla.",
    "Kaahari voitti viimekauden ja on nyt osallistumassa vimmaricup kilpailuihin. kriitikot "
    "arvioivat kisoista menestystä, jos ei konerikko keskeytä kisoja.",
    "Tällä kaudella on liikkunut huhuja, että Kaahari olisi vaihtamassa automerkkia, mutta "
    "ensikauden valinnoista ei ole mitään varmaa tietoa. kriitikot uskovat kovasti että Kaahari "
    "vaihtaa kalustonsa tehokkaampaan ja uudempaan malliin, mutta aika näyttää.",
    "Huono keli taas haitannut vimmarikisoja. Viikonvaihteessa taas vaivannut huono keli vähentää "
    "katsojia ja vaikeuttaa kilpailuja. Mahtavaa olisi jos aurinko paistaisi ja olisi lämmintä, "
    "kertovat kriitikot",
    "Vimmarikisojen järjestämisistä taas moitteita. kriitikot kertovat että viime kisat olivat "
    "muuten hyvät, mutta järjestelyt olivat menneet päin mäntyä. Informaatio ei pelannut ja "
    "muutenkin jäi epäselvä tunnelma tilanteesta. Toivottavasti ei tapahdu enään ensikisoissa.",
    "Todellinen jännitysnäytelmä!! Viime vimmaricup:in kisat olivat hienoa katseltavaa kertovat "
    "kriitikot. Kaikki järjestelyt menivät nappiin ja ajot sujuivat loistavasti. Mitään "
    "kommelluksia ei sattunut, joten mahtava tunnelma siitä jäi.",
    "Takavetoiset taas kovaa huutoa. Viime vimmarikisoissa jäi taas etuvetoisille katkera maku "
    "suuhun. kriitikotkin kertovat takavetoisten lisäävän tunnelmaa kunnon burn-out:tilla ennen "
    "lähtöjä.",
    "Jenkit kaunista katseltavaa. Onhan se mukavampi nähdä kunnon V8 koneita mitä jotain "
    "Japanilaisia 4 pyttysiä nuhapumppuja, kertoo kriitikot kisapaikalta. Eihän tänne muuten "
    "tulisi ollenkaan.",
    "American car show ensi viikonloppuna. Nyt se on taas täällä, American car show jossa nyt "
    "mukana niin uusimmat huippuautot, kuin hienoimmat klassikot. Tule sinäkin ihastelemaan.",
    "Rengassopimuksista kiistaa. Tälläkaudella on ollut kiistaa sopimuksista eri "
    "rengasvalmistajien kesken. kriitikot kuitenkin sanovat, että samapa tuo kunhan vaan "
    "vimmariajot jatkuvat.",
    "kriitikot puhuvat, että Vimmaripelin kotisivuilla ei kävisi tarpeeksi ihmisiä. kriitikot "
    "kuitenkin luottavat siihen että porukka kumminkin vielä innostuu pelaamaan vanhaa kunnon "
    "vimmaripeliä.",
    "On liikkunut huhuja siitä että kaksi suurinta autovalmistajaa yhdistyisivät. kriitikot "
    "odottavat innoissaan uutta mallia, jonka huhujen mukaan pitäisi tulla markkinoille "
    "lähivuosina.",
    "Sponsori kiistoja taas tällä kaudella. Moni on rikkonut sponsorisopimuksensa tälläkaudella ja "
    "sponsoroivat yhtiöt ovat raivoissaan. kriitikot puhuvatkin siitä että rikotusta sopimuksesta "
    "tuleva sakko kasvaisi ensikaudelle.",
    "Onnettomuuksia entistä vähemmän. Tällä kaudella ei ole sattunut onnettomuuksia ollenkaan ja "
    "järjestäjät ovat tyytyväisiä autojen turvallisuuteen. kriitikot kuitenkin ovat sitä mieltä, "
    "että muutama kunnon peltikolari nostaa tunnelmaa kattoon ja sitähän monet tulevatkin "
    "katsomaan.",
};

// The window's state and the career, as one text: what a refused or idle step must not change.
std::string everything(const GameState& s) {
    // Everything a refused order, idle click or news item could touch is rendered, so one string
    // comparison covers it.
    std::ostringstream o;
    o << testing::careerSnapshot(s);
    const MagazineIssue& m = s.magazine;
    // The ads are written out one by one, so their order and duplicates count.
    o << "\nnews [" << m.news << "] cover " << m.cover << " postage " << m.postage << " ads";
    for (int ad : m.ads) {
        o << " " << ad;
    }
    o << "\npick [" << m.part << "] " << m.price << " " << m.total << " shown " << m.adsShown
      << m.ownAdsShown << "\nown";
    for (const std::string& part : s.magazineAds.parts) {
        o << " [" << part << "]";
    }
    // Tyre life is included because some orders change it.
    o << " " << s.magazineAds.total << " tyres " << s.car.tyreLife;
    return o.str();
}

class MagazineTest : public ::testing::Test {
protected:
    // Division "3" and crowd word "kriitikot" match the stored article texts; rear-axle choice
    // enabled stands for a rear-drive car.
    MagazineTest() {
        state.teamName = "Kaahari";
        state.league.division = "3";
        state.calendar.year = 1980;
        state.money = 4000;
        state.rearAxleChoiceEnabled = true;
    }

    void draw(int value, int a, int b) { random.push(ScriptedRandom::rFor(value, a, b)); }
    void coverDraw(int cover) { draw(cover, 1, 4); }
    // An article draw is always paired with its crowd-word draw, even for an article that is then
    // skipped.
    void articleDraw(int article, int crowd) {
        draw(article, 1, 30);
        draw(crowd, 1, 6);
    }
    void postageDraw(int k) { draw(k, 1, 3); }
    // The stop draw after each ad decides whether the ad loop ends; in these tests a stop of 1
    // ends it.
    void adDraw(int ad, int stop) {
        draw(ad, 1, 29);
        draw(stop, 1, 6);
    }

    GameState state;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingDialogs dialogs;
};

TEST(MagazineTables, TheClassifiedAds) {
    for (const AdRow& row : kAdRows) {
        const ClassifiedAd& ad = classifiedAd(row.number);
        EXPECT_EQ(ad.text, row.text) << row.number;
        EXPECT_EQ(ad.condition, row.condition) << row.number;
        EXPECT_EQ(ad.delivers, row.delivers) << row.number;
        EXPECT_EQ(ad.price, row.price) << row.number;
    }
}

// Crowd words are numbered from 1, matching the 1..6 draw.
TEST(MagazineTables, TheCrowdWords) {
    const char* words[] = {"fanit",   "yleisö",        "kriitikot",
                           "ihmiset", "asiantuntijat", "toiset kilpailijat"};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(crowdWord(i), words[i - 1]);
    }
}

TEST(MagazineTables, TheArticlesWithTheNamesInTheirPlaces) {
    GameState state;
    state.teamName = "Kaahari";
    state.league.division = "3";
    for (int n = 1; n <= 30; ++n) {
        EXPECT_EQ(articleText(n, state, "kriitikot"), kArticleTexts[n - 1]) << n;
    }
}

// Names are inserted once as plain text; braces in a team name are not treated as placeholders
// again.
TEST(MagazineTables, ANameIsWrittenAsItStands) {
    GameState state;
    state.teamName = "{crowd} & {division}";
    state.league.division = "TopFuel";
    EXPECT_EQ(articleText(5, state, "fanit"),
              "{crowd} & {division} voittoputki jatkuu.{crowd} & {division} tuntuu olevan "
              "hyvässä iskussa tälläkaudella ja on pitänyt kilpailupisteensä tasaisesti hyvissä "
              "asemissa.");
    // Article 17 starts with the division name.
    EXPECT_EQ(articleText(17, state, "fanit").substr(0, 17), "TopFuel sarjassa ");
    // Article 27 starts with the crowd word.
    EXPECT_EQ(articleText(27, state, "toiset kilpailijat").substr(0, 27),
              "toiset kilpailijat puhuvat,");
}

// When each article may run, at the edges of its condition.
TEST(MagazineConditions, Articles) {
    struct Case {
        const char* name;
        void (*set)(GameState&);
        // Articles 19 to 30 have no condition and are checked separately below.
        std::vector<int> runs;  // of the articles 1..18 with a condition (17 runs always)
    };
    // Each condition is probed on both sides of its edge, e.g. article 1 runs at 1.5 races left
    // but not at 2, and article 7 at boost 2.0 but not 1.9.
    const Case cases[] = {
        {"1.5 races left", [](GameState& s) { s.league.divisionRacesLeft = 1.5; }, {1, 15, 17}},
        {"2 races left", [](GameState& s) { s.league.divisionRacesLeft = 2; }, {15, 17}},
        {"2.5 races left", [](GameState& s) { s.league.divisionRacesLeft = 2.5; }, {2, 15, 17}},
        {"4.5 races left", [](GameState& s) { s.league.divisionRacesLeft = 4.5; }, {2, 15, 17}},
        {"5 races left", [](GameState& s) { s.league.divisionRacesLeft = 5; }, {15, 17}},
        {"6 races left", [](GameState& s) { s.league.divisionRacesLeft = 6; }, {3, 15, 17}},
        {"7.5 races left", [](GameState& s) { s.league.divisionRacesLeft = 7.5; }, {3, 15, 17}},
        {"8 races left", [](GameState& s) { s.league.divisionRacesLeft = 8; }, {15, 17}},
        {"8.5 races left", [](GameState& s) { s.league.divisionRacesLeft = 8.5; }, {4, 15, 17}},
        {"more won than lost",
         [](GameState& s) {
             s.racesWon = 4;
             s.racesLost = 3;
         },
         {5, 15, 17}},
        {"as many won as lost",
         [](GameState& s) {
             s.racesWon = 4;
             s.racesLost = 4;
         },
         {15, 17}},
        {"nitrous bought",
         [](GameState& s) {
             s.machining.ilokaasu = {true, false};
         },
         {6, 15, 17}},
        {"nitrous on offer",
         [](GameState& s) {
             s.machining.ilokaasu = {false, true};
         },
         {15, 17}},
        {"boost 2.0", [](GameState& s) { s.adjustments.boost = 2.0; }, {7, 15, 17}},
        {"boost 1.9", [](GameState& s) { s.adjustments.boost = 1.9; }, {15, 17}},
        {"1969", [](GameState& s) { s.calendar.year = 1969; }, {13, 17}},
        {"1970", [](GameState& s) { s.calendar.year = 1970; }, {17}},
        {"1971", [](GameState& s) { s.calendar.year = 1971; }, {14, 17}},
        {"1974", [](GameState& s) { s.calendar.year = 1974; }, {8, 14, 17}},
        {"1976", [](GameState& s) { s.calendar.year = 1976; }, {9, 14, 17}},
        {"1977", [](GameState& s) { s.calendar.year = 1977; }, {10, 14, 17}},
        {"1979", [](GameState& s) { s.calendar.year = 1979; }, {11, 14, 17}},
        {"1980", [](GameState& s) { s.calendar.year = 1980; }, {17}},
        {"1981", [](GameState& s) { s.calendar.year = 1981; }, {15, 17}},
        {"1984", [](GameState& s) { s.calendar.year = 1984; }, {12, 15, 17}},
        {"1989", [](GameState& s) { s.calendar.year = 1989; }, {15, 17}},
        {"1990", [](GameState& s) { s.calendar.year = 1990; }, {17}},
        {"1991", [](GameState& s) { s.calendar.year = 1991; }, {16, 17}},
        {"cup button shown", [](GameState& s) { s.cupButtonShown = true; }, {15, 17, 18}},
    };
    for (const Case& c : cases) {
        GameState s;
        // The baseline of 1985 with 5 races left lets only articles 15 and 17 run; a case changes
        // one field from there, so year cases can drop article 15.
        s.calendar.year = 1985;
        s.league.divisionRacesLeft = 5;
        c.set(s);
        std::vector<int> runs;
        for (int n = 1; n <= 18; ++n) {
            if (articleRuns(n, s)) {
                runs.push_back(n);
            }
        }
        EXPECT_EQ(runs, c.runs) << c.name;
        // Articles 19 to 30 must run in every case.
        for (int n = 19; n <= 30; ++n) {
            EXPECT_TRUE(articleRuns(n, s)) << c.name << " " << n;
        }
    }
}

TEST(MagazineConditions, Ads) {
    struct Case {
        const char* name;
        bool rearDrive;
        int year;
        std::vector<int> skipped;
    };
    // The drive type decides ad 5 and the year decides ads 6 and 7; 1976 still skips ad 7 while
    // 1977 does not.
    const Case cases[] = {
        {"rear drive in 1980", true, 1980, {}},          {"front drive in 1980", false, 1980, {5}},
        {"rear drive in 1976", true, 1976, {7}},         {"rear drive in 1977", true, 1977, {}},
        {"front drive in 1974", false, 1974, {5, 6, 7}}, {"rear drive in 1975", true, 1975, {7}},
    };
    for (const Case& c : cases) {
        GameState s;
        s.rearAxleChoiceEnabled = c.rearDrive;
        s.calendar.year = c.year;
        std::vector<int> skipped;
        for (int n = 1; n <= 29; ++n) {
            if (!adRuns(n, s)) {
                skipped.push_back(n);
            }
        }
        EXPECT_EQ(skipped, c.skipped) << c.name;
    }
}

TEST_F(MagazineTest, AnIssueSkipsArticlesThatCannotRunAndCostsTenWhateverTheMoney) {
    state.money = 5;
    // Ten races left keeps articles 1 to 4 from running, so only the skips scripted below happen.
    state.league.divisionRacesLeft = 10;
    state.magazine.part = "16-v twincam";  // a pick from the last issue stays
    state.magazine.price = 1300;
    state.magazine.total = 1380;
    state.magazine.adsShown = true;
    state.magazine.ownAdsShown = true;
    state.magazine.ads = {1, 2, 3};
    coverDraw(3);
    // Each skipped article still consumes its crowd draw before the next article is drawn.
    articleDraw(1, 2);   // the season is not near its end
    articleDraw(8, 4);   // not 1974
    articleDraw(18, 1);  // no cup
    articleDraw(19, 3);
    postageDraw(3);
    adDraw(4, 6);
    adDraw(5, 1);
    // The issue costs 10 even though only 5 is there: 5 − 10 = −5.
    buyIssue(state, random, sound);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(state.money, -5);
    const MagazineIssue& m = state.magazine;
    EXPECT_EQ(m.cover, 3);
    EXPECT_EQ(
        m.news,
        "Tällä kaudella on liikkunut huhuja, että Kaahari olisi vaihtamassa automerkkia, mutta "
        "ensikauden valinnoista ei ole mitään varmaa tietoa. kriitikot uskovat kovasti että "
        "Kaahari vaihtaa kalustonsa tehokkaampaan ja uudempaan malliin, mutta aika näyttää.");
    // Postage step 3 gives 80.
    EXPECT_EQ(m.postage, 80);
    // The old ads {1, 2, 3} are replaced; ad 4 with stop 6 continues and ad 5 with stop 1 ends the
    // loop.
    EXPECT_EQ(m.ads, (std::vector<int>{4, 5}));
    // A new issue closes the ads panel but leaves the own-ads flag and the earlier pick as they
    // were.
    EXPECT_FALSE(m.adsShown);
    EXPECT_TRUE(m.ownAdsShown);
    EXPECT_EQ(m.part, "16-v twincam");
    EXPECT_EQ(m.price, 1300);
    EXPECT_EQ(m.total, 1380);
    EXPECT_EQ(sound.calls, Items{"play menu 1"});
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MagazineTest, TheCrowdWordIsTheOneDrawnWithTheArticleThatRuns) {
    state.cupButtonShown = true;
    coverDraw(1);
    // Article 1 cannot run here, so its crowd word 1 is dropped and the 5 drawn with article 18 is
    // used.
    articleDraw(1, 1);  // drawn with "fanit", but the article cannot run
    articleDraw(18, 5);
    postageDraw(1);
    adDraw(1, 1);
    buyIssue(state, random, sound);
    EXPECT_EQ(state.magazine.news,
              "Kaahari voitti viimekauden ja on nyt osallistumassa vimmaricup kilpailuihin. "
              "asiantuntijat arvioivat kisoista menestystä, jos ei konerikko keskeytä kisoja.");
    // Postage step 1 gives 30.
    EXPECT_EQ(state.magazine.postage, 30);
    EXPECT_EQ(state.magazine.cover, 1);
}

TEST_F(MagazineTest, ThePostageAndTheAdsAsDrawn) {
    struct Case {
        int k;
        int postage;
    };
    // The three postage steps map 1 → 30, 2 → 50 and 3 → 80.
    for (const Case c : {Case{1, 30}, Case{2, 50}, Case{3, 80}}) {
        coverDraw(4);
        articleDraw(25, 6);
        postageDraw(c.k);
        // The same ad twice; the stop comes with the last.
        adDraw(24, 2);
        adDraw(29, 6);
        adDraw(24, 3);
        adDraw(1, 1);
        buyIssue(state, random, sound);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_EQ(state.magazine.postage, c.postage);
        EXPECT_EQ(state.magazine.ads, (std::vector<int>{24, 29, 24, 1}));
    }
}

// In 1974 with front drive, ads 5, 6 and 7 are all skipped, so an issue whose only ad is one of
// them ends with an empty list.
TEST_F(MagazineTest, TheAdsLoopRunsOnceEvenWhenItsOnlyAdIsSkipped) {
    state.rearAxleChoiceEnabled = false;
    state.calendar.year = 1974;
    // The earlier list is cleared even when the new issue adds nothing.
    state.magazine.ads = {12};
    for (int skipped : {5, 6, 7}) {
        coverDraw(2);
        articleDraw(20, 2);
        postageDraw(2);
        adDraw(skipped, 1);
        buyIssue(state, random, sound);
        EXPECT_EQ(random.remaining(), 0u);
        EXPECT_TRUE(state.magazine.ads.empty()) << skipped;
        EXPECT_EQ(state.magazine.news,
                  "Huono keli taas haitannut vimmarikisoja. Viikonvaihteessa taas vaivannut huono "
                  "keli vähentää katsojia ja vaikeuttaa kilpailuja. Mahtavaa olisi jos aurinko "
                  "paistaisi ja olisi lämmintä, kertovat yleisö");
    }
}

// With effects off the issue is bought without any sound call.
TEST_F(MagazineTest, AnIssueWithEffectsOffIsSilent) {
    state.sound.effects = false;
    coverDraw(2);
    articleDraw(17, 2);
    postageDraw(2);
    adDraw(3, 1);
    buyIssue(state, random, sound);
    EXPECT_TRUE(sound.calls.empty());
    EXPECT_EQ(state.magazine.news.substr(0, 11), "3 sarjassa ");
}

TEST_F(MagazineTest, PickingAnAdShowsThePartItsPriceAndTheTotalWithThePostage) {
    state.magazine.ads = {19, 24, 16};
    state.magazine.postage = 80;
    // Picking takes the index into the issue's ad list, not the ad number: index 0 is ad 19 here.
    pickAd(state, 0);
    EXPECT_EQ(state.magazine.part, "Takomännät");
    EXPECT_EQ(state.magazine.price, 3000);
    EXPECT_EQ(state.magazine.total, 3080);
    pickAd(state, 1);
    EXPECT_EQ(state.magazine.part, "Kissanpentuja");
    EXPECT_EQ(state.magazine.price, 0);
    // A free ad costs just the postage: 0 + 80.
    EXPECT_EQ(state.magazine.total, 80);
    EXPECT_TRUE(sound.calls.empty());
}

// Ordering: the ad picked at a postage, the money, the car's drive; then what came by post.
TEST_F(MagazineTest, OrderingDeliversByTheRules) {
    struct Case {
        const char* name;
        int ad;
        int postage;
        int money;
        bool rearDrive;
        int moneyAfter;
        // The stock is reset to one item before each case, so only what the order adds is
        // compared.
        Items stockAfter;  // after the "4-v" already there
        double tyreLife;
        // done and available of the flywheel, the shaft, the clutch and the pistons
        std::string machining;
    };
    // Before the order the four options are on offer: not done, available.
    const Case cases[] = {
        {"engine", 1, 50, 4000, true, 2650, {"2.0s-4"}, 10, "01 01 01 01"},
        {"front-drive flywheel", 16, 50, 4000, false, 3250, {}, 10, "11 01 01 01"},
        {"rear-drive flywheel", 16, 30, 4000, true, 3270, {}, 10, "11 11 01 01"},
        {"clutch", 18, 80, 4000, true, 3120, {}, 10, "01 01 11 01"},
        {"forged pistons", 19, 50, 3050, true, 0, {}, 10, "01 01 01 11"},
        {"plastic pistons", 25, 50, 4000, true, 2950, {"Tekomännät"}, 10, "01 01 01 01"},
        {"rims with tyres",
         23,
         30,
         4000,
         true,
         3470,
         {"14´-Peltivanteet", "185 Normaalikumet"},
         15,
         "01 01 01 01"},
        {"new tyres", 21, 30, 4000, true, 3370, {"225 Normaalikumet"}, 15, "01 01 01 01"},
        {"kittens", 24, 30, 4000, true, 3970, {"Kissanpentuja"}, 10, "01 01 01 01"},
        {"kittens with 30 mk exactly", 24, 30, 30, true, 0, {"Kissanpentuja"}, 10, "01 01 01 01"},
        {"hi-fi set", 26, 80, 1080, false, 0, {"Auto hi-fi laitteet"}, 10, "01 01 01 01"},
        {"rims", 11, 50, 4000, true, 2850, {"15´-Aluvanteet"}, 10, "01 01 01 01"},
    };
    for (const Case& c : cases) {
        state.money = c.money;
        state.rearAxleChoiceEnabled = c.rearDrive;
        state.partsStore = {"4-v"};
        state.car.tyreLife = 10;
        Machining& m = state.machining;
        // Each option starts not done but on offer, so a case shows exactly which ones the order
        // ticks.
        for (MachiningFlag* f : {&m.vauhtipyörä, &m.kartaani, &m.kytkin, &m.männät}) {
            *f = MachiningFlag{false, true};
        }
        state.magazine.ads = {c.ad};
        state.magazine.postage = c.postage;
        pickAd(state, 0);
        dialogs.messages.clear();
        sound.calls.clear();
        // Two cases spend the money to exactly zero (3050 on the pistons, 1080 on the hi-fi set),
        // showing an exact match is enough.
        EXPECT_TRUE(orderPart(state, sound, dialogs)) << c.name;
        EXPECT_EQ(state.money, c.moneyAfter) << c.name;
        Items stock{"4-v"};
        stock.insert(stock.end(), c.stockAfter.begin(), c.stockAfter.end());
        EXPECT_EQ(state.partsStore, stock) << c.name;
        EXPECT_EQ(state.car.tyreLife, c.tyreLife) << c.name;
        std::ostringstream flags;
        flags << m.vauhtipyörä.done << m.vauhtipyörä.available << " " << m.kartaani.done
              << m.kartaani.available << " " << m.kytkin.done << m.kytkin.available << " "
              << m.männät.done << m.männät.available;
        EXPECT_EQ(flags.str(), c.machining) << c.name;
        EXPECT_EQ(dialogs.messages, Items{"Tilasit juuri osat..."}) << c.name;
        EXPECT_EQ(sound.calls, Items{"play menu 4"}) << c.name;
        EXPECT_EQ(state.magazine.part, "") << c.name;
        EXPECT_EQ(state.magazine.price, 0) << c.name;
        // After ordering, the total still shows what the order cost.
        EXPECT_EQ(state.magazine.total, c.money - c.moneyAfter) << c.name;
    }
}

// Ordering the flywheel ticks an option even when it is not on offer, and never makes it
// available.
TEST_F(MagazineTest, AnOptionOutOfReachIsTickedAndStaysOutOfReach) {
    state.rearAxleChoiceEnabled = true;
    state.machining.vauhtipyörä = {false, false};
    state.machining.kartaani = {true, false};
    state.magazine.ads = {16};
    pickAd(state, 0);
    ASSERT_TRUE(orderPart(state, sound, dialogs));
    EXPECT_TRUE(state.machining.vauhtipyörä.done);
    EXPECT_FALSE(state.machining.vauhtipyörä.available);
    EXPECT_TRUE(state.machining.kartaani.done);
    EXPECT_FALSE(state.machining.kartaani.available);
}

// 3049 is one short of 3000 + 50, so the order is refused.
TEST_F(MagazineTest, AnOrderThatTheMoneyDoesNotReachChangesNothing) {
    state.money = 3049;
    state.partsStore = {"4-v"};
    state.magazine.ads = {19};
    state.magazine.postage = 50;
    state.magazine.adsShown = true;
    pickAd(state, 0);
    const std::string before = everything(state);
    EXPECT_FALSE(orderPart(state, sound, dialogs));
    EXPECT_EQ(dialogs.messages, Items{"Ei sinulla ole varaa tilata tuota osaa..."});
    // The effect still plays on a refusal, and the snapshot shows nothing else changed.
    EXPECT_EQ(sound.calls, Items{"play menu 4"});
    EXPECT_EQ(everything(state), before);
}

TEST_F(MagazineTest, WithNothingPickedTheLastTotalStillDecidesTheRefusal) {
    state.magazine.ads = {17};
    state.magazine.postage = 50;
    pickAd(state, 0);
    state.money = 1350;
    // Ad 17 costs 1300 + 50 = 1350, spending the money to 0.
    ASSERT_TRUE(orderPart(state, sound, dialogs));
    ASSERT_EQ(state.money, 0);
    dialogs.messages.clear();
    const std::string before = everything(state);
    // Nothing is picked, but the total of the last order stands: the money does not reach it.
    EXPECT_FALSE(orderPart(state, sound, dialogs));
    EXPECT_EQ(dialogs.messages, Items{"Ei sinulla ole varaa tilata tuota osaa..."});
    EXPECT_EQ(everything(state), before);
    // With the money it does reach, nothing happens at all.
    state.money = 2000;
    dialogs.messages.clear();
    const std::string rich = everything(state);
    // With nothing picked and enough money, the order returns false without any message.
    EXPECT_FALSE(orderPart(state, sound, dialogs));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(everything(state), rich);
}

TEST_F(MagazineTest, TheWindowsButtons) {
    struct Case {
        const char* name;
        void (*press)(GameState&, Sound&);
        bool adsBefore, ownBefore;
        bool adsAfter, ownAfter;
        const char* effect;
    };
    // The ads button flips its panel, the own-ads button only opens its own panel, the close-own
    // button only closes it, and the exit button clears both; each plays its effect once.
    const Case cases[] = {
        {"Myyntipalsta shows", toggleAds, false, true, true, true, "play menu 2"},
        {"Myyntipalsta hides", toggleAds, true, false, false, false, "play menu 2"},
        {"Omat osat", showOwnAds, true, false, true, true, "play menu 2"},
        {"Omat osat again", showOwnAds, false, true, false, true, "play menu 2"},
        {"Sulje", hideOwnAds, true, true, true, false, "play menu 1"},
        {"Poistu", closeMagazine, true, true, false, false, "play menu 1"},
    };
    for (const Case& c : cases) {
        state.magazine.adsShown = c.adsBefore;
        state.magazine.ownAdsShown = c.ownBefore;
        sound.calls.clear();
        c.press(state, sound);
        EXPECT_EQ(state.magazine.adsShown, c.adsAfter) << c.name;
        EXPECT_EQ(state.magazine.ownAdsShown, c.ownAfter) << c.name;
        EXPECT_EQ(sound.calls, Items{c.effect}) << c.name;
    }
}

TEST_F(MagazineTest, NewsReplacesTheArticleAndLeavesTheAdsAsTheyAre) {
    coverDraw(2);
    articleDraw(25, 1);
    postageDraw(3);
    adDraw(12, 2);
    adDraw(20, 1);
    buyIssue(state, random, sound);
    state.magazine.adsShown = true;
    pickAd(state, 1);
    const std::string article = state.magazine.news;
    const std::string before = everything(state);
    // News replaces only the article; restoring the old text must give back the exact snapshot.
    printNews(state, "Kaahari vaihtaa tekniikkaa.");
    EXPECT_EQ(state.magazine.news, "Kaahari vaihtaa tekniikkaa.");
    state.magazine.news = article;
    EXPECT_EQ(everything(state), before);
}

// A fresh state has no own ads, a postage of 50, no issue ads, no article and cover 0.
TEST(MagazineFresh, AProgramStartsWithNoAdsAndFiftyMarksPostage) {
    const GameState fresh;
    EXPECT_TRUE(fresh.magazineAds.parts.empty());
    EXPECT_EQ(fresh.magazineAds.total, 0);
    EXPECT_EQ(fresh.magazine.postage, 50);
    EXPECT_TRUE(fresh.magazine.ads.empty());
    EXPECT_EQ(fresh.magazine.news, "");
    EXPECT_EQ(fresh.magazine.cover, 0);
}

TEST_F(MagazineTest, TheOwnAdsSellAllAtOnceAndPayTheirTotalOnce) {
    state.money = 100;
    // A duplicate part is fine; the sale pays the stored total once, not a sum per part.
    state.magazineAds = {{"Iso cooler", "5-v Sports", "Iso cooler"}, 3456};
    EXPECT_TRUE(sellOwnAds(state, dialogs));
    EXPECT_EQ(dialogs.messages,
              Items{"Joku oli ostanut osasi myynti-ilmoituksestasi, Tienasit juuri : 3456"});
    EXPECT_EQ(state.money, 3556);
    EXPECT_TRUE(state.magazineAds.parts.empty());
    EXPECT_EQ(state.magazineAds.total, 0);
    // With nothing left listed, a second sale returns false, shows no message and pays nothing.
    EXPECT_FALSE(sellOwnAds(state, dialogs));
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(state.money, 3556);
}

// Six ads from the parts shop fill the magazine; the sale after a race pays them once and makes
// room again.
TEST_F(MagazineTest, SixListedBlockTheSeventhUntilTheySell) {
    // Seven parts in stock, one more than the magazine takes.
    state.partsStore = {"1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4", "1.8s-4"};
    // Picking a stock row draws its offer first.
    draw(3, 1, 3);  // the offer of the first row picked
    pickStock(state, 0, random, sound);
    int total = 0;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(startListing(state, dialogs)) << i;
        // Each listing draws a reference value and then the offer for the row that becomes picked
        // next.
        draw(30, 30, 79);  // the reference draw
        draw(3, 1, 3);     // the next row is picked
        // Listed prices 100 to 105 add up to 615.
        ASSERT_TRUE(listInMagazine(state, 100 + i, random, sound, dialogs)) << i;
        total += 100 + i;
    }
    ASSERT_EQ(state.partsStore, Items{"1.8s-4"});
    // The seventh listing is refused while six are in the magazine.
    EXPECT_FALSE(startListing(state, dialogs));
    EXPECT_EQ(dialogs.messages,
              Items{"Sinulla on lehdessä jo 6 ilmoitusta. Odota ensin että ne ostetaan.."});
    EXPECT_EQ(state.magazineAds.parts,
              (Items{"1.0s-4", "1.2s-4", "1.3s-4", "1.5s-4", "1.6s-4", "1.7s-4"}));
    EXPECT_EQ(state.magazineAds.total, total);

    dialogs.messages.clear();
    state.money = 0;
    // With this garage-event draw the listed parts sell, paying the 615 total in one go.
    draw(2, 1, 15);
    garageEvents(state, random, dialogs);
    EXPECT_EQ(state.money, 615);
    EXPECT_EQ(dialogs.messages,
              Items{"Joku oli ostanut osasi myynti-ilmoituksestasi, Tienasit juuri : 615"});
    // The same draw again pays nothing, since nothing is listed.
    draw(2, 1, 15);
    garageEvents(state, random, dialogs);
    EXPECT_EQ(state.money, 615);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    // Once the ads have sold, listing is open again.
    EXPECT_TRUE(startListing(state, dialogs));
}

}  // namespace
}  // namespace vimmari
