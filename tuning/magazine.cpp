/*
 * Runs the magazine: buyIssue charges for an issue and draws a cover, one news article that passes
 * articleRuns, a postage and a random run of classified ads that pass adRuns. pickAd copies one
 * ad's part, price and postage-inclusive total into the issue, and orderPart charges that total
 * and delivers the part through deliver. deliver either stores the part's code in the parts store
 * or ticks the matching machining work. The remaining functions flip the issue's display flags and
 * sell the player's own ads. All of them work on GameState, so the order that matters is buyIssue,
 * then pickAd, then orderPart.
 */
#include "tuning/magazine.h"

#include <array>
#include <cmath>
#include <utility>

#include "base/sound_effects.h"
#include "tuning/parts_shop.h"

namespace vimmari {

namespace {

// Ads are numbered from 1 through classifiedAd. Each entry holds the printed text, the condition
// for running, the code of what is delivered and the price. Ads with a condition other than always
// run only while the matching parts list is on sale.
constexpr std::array<ClassifiedAd, kClassifiedAdCount> kAds = {{
    {"2.0l Tenkiikka, vähän käytetty. Hinta 1300", AdCondition::always, "2.0s-4", 1300},
    {"Solexin tuplat. Tarpeettomat. Hinta 1100", AdCondition::always, "2x35mm Solexin tuplat",
     1100},
    {"230 nokka, tarpeettomana. Hinta 600", AdCondition::always, "230 sports nokka", 600},
    {"5-v Getrac laatikko. On kunnossa. Hinta 900", AdCondition::always, "5-v Getrac", 900},
    {"Superlyhyt perä. Hyvässä kunnossa. Hinta 450", AdCondition::rearWheelDrive, "superlyhyt",
     450},
    {"Nissanin pikkuturbo. Vähän käytetty. Hinta 700", AdCondition::turboList,
     "Japanilainen pikkuturbo", 700},
    {"Cooleri, pieni. Tarpeettomana. Hinta 400", AdCondition::intercoolerList, "Pieni cooler", 400},
    {"Imusarja tuplille. Tarpeettomana. Hinta 250", AdCondition::always, "imusarja tuplille", 250},
    {"Turbon imusarja. Tarpeettomana. Hinta 400", AdCondition::always, "turbon imusarja", 400},
    {"Sports peltisatsi. Todella tehokas. Hinta 1800", AdCondition::always, "Sports Peltisarja",
     1800},
    {"15' aluvanteet 5 puolat, ei kierot. Hinta 1100", AdCondition::always, "15´-Aluvanteet", 1100},
    {"16' aluvanteet, suorat ja hienot. Hinta 1300", AdCondition::always, "16´-Aluvanteet", 1300},
    {"1.6l tekniikka, ei revitelty. Hinta 600", AdCondition::always, "1.6s-4", 600},
    {"Pakoputken paukkulaakerit, uudet. Hinta 200", AdCondition::always, "Paukkulaakerit", 200},
    {"Kampikammion kattovalo, siisti. Hinta 100", AdCondition::always, "Kampikammion valo", 100},
    {"Kevennetty vauhtipyörä ja kartaani. Hinta 700", AdCondition::always,
     "Kartaani ja vauhtipyörä", 700},
    {"16-v twincam, Juuri työstetty. Hinta 1300", AdCondition::always, "16-v twincam", 1300},
    {"Tuplalevy kytkin. Luistaa vähän. Hinta 800", AdCondition::always, "Tuplalevy kytkin", 800},
    {"Takomännät. Täysin uudet. Hinta 3000", AdCondition::always, "Takomännät", 3000},
    {"Wunderbaumeja ja karvanoppia. Hinta 100", AdCondition::always, "Nopat ja kuuset", 100},
    {"Käyttämättömät 225 Renkaat. Hinta 600", AdCondition::always, "225 Normaalikumet", 600},
    {"Kaksikurkkunen dellorton kaasutin. Hinta 850", AdCondition::always, "40mm/40mm 2-k Dellorto",
     850},
    {"14' peltivanteet renkailla. Hyvät. Hinta 500", AdCondition::always, "Vanteet ja kumet", 500},
    {"Annetaan kissanpentuja. Hinta 0", AdCondition::always, "Kissanpentuja", 0},
    {"Tekomännät. Täysin uudet. Hinta 1000", AdCondition::always, "Tekomännät", 1000},
    {"CD soitin, vahvistin ja basso. Hinta 1000", AdCondition::always, "Auto hi-fi laitteet", 1000},
    {"Ralli ratti ja penkki. Siistit! Hinta 700", AdCondition::always, "Ralli ratti & penkki", 700},
    {"Sports mittaristo. 3 mittaria. Hinta 300", AdCondition::always, "Sports mittaristo", 300},
    {"80 Alustasarja. Lähes uudet. Hinta 300", AdCondition::always, "80 mm alusta", 300},
}};

// Words that fill {crowd}, picked from 1 through crowdWord.
constexpr std::array<std::string_view, kCrowdWordCount> kCrowdWords = {
    "fanit", "yleisö", "kriitikot", "ihmiset", "asiantuntijat", "toiset kilpailijat"};

// The articles by number, with {team}, {division} and {crowd} where the names go.
constexpr std::array<std::string_view, kArticleCount> kArticles = {
    /*  1 */
    "Taas alkaa vimmarikausi olevan lopuillaan ja viimeisistä pisteistä taistellaan rankasti. Saa "
    "nähdä kuka lopuksi vie voiton, sillä taistelu on ollut todella tiukkaa tällä kaudella.",
    /*  2 */
    "Taas alkaa vimmarikausi olemaan loppua kohti. Pisteet alkavat jakamaan jo kilpailijat "
    "nousijoihin ja tipahtajiin, mutta saa nähdä miten tässä vielä käy.",
    /*  3 */
    "Vimmarin kausi on tuntunut alkavan ihan normaaliin tapaan. Pisteet jakautuvat tasaisesti "
    "kilpailijoille eikä suurempia muutoksia viimekauteen tunnu olevan.",
    /*  4 */
    "Uusi kausi tekee taas tuloaan ja autot alkavat olla jo huippukunnossa. Saa nähdä miten "
    "pisteet lähtevät jakautumaan kun kautta päästään etenemään pidemmälle.",
    /*  5 */
    "{team} voittoputki jatkuu.{team} tuntuu olevan hyvässä iskussa tälläkaudella ja on pitänyt "
    "kilpailupisteensä tasaisesti hyvissä asemissa.",
    /*  6 */
    "Koneinsinöörit ovat varoittaneet ilokaasujärjestelmien vaarallisuudesta. Järjestelmän "
    "tarkistus onkin erittäin tärkeä asia kaasua käyttäen, sillä yksikin kipinän jääminen väliin "
    "räjäyttää sylinterin.",
    /*  7 */
    "Koneinsinöörit ovat tutkineet ahtopaineiden suorituskykyä korkeilla paineilla. Tuloksena "
    "oli,että turboja käytettäessä yli 1.2 bar:illa turbojen kestävyys heikkeni erittäin suuresti. "
    "Suositeltavaa onkin juuri sopivat paineet.",
    /*  8 */
    "Insinöörit lupailevat turboahdinta seuraavaksi vuodeksi. Turboahdolla saadaan moottorille "
    "aikaan valtavat tehot. Turbopakosarjalle ja turboyhdistelmälle luvataan tehoja lähes 100 hv.",
    /*  9 */
    "Insinöörit lupailevat cooler jäähdytintä turbolle seuraavaksi vuodeksi. Cooler jäähdyttää "
    "ahtoilman eli antaa turbolle kestävyyttä ja suorituskykyä. Lisätehoja lupaillaan lähes 20 hv.",
    /* 10 */
    "Seuraavalle vuodelle lupaillaan hukkaporin säätöä ensivuodelle. Hukkaportin säätö "
    "mahdollistaa turbon ahtopaineiden säädön. Ahtopaineiden säädöllä voidaan saada aikaan jopa 30 "
    "hv.",
    /* 11 */
    "Seuraavalle vuodelle lupaillaan sips teholastusarjaa ruisku järjestelmille. Supersips antaa "
    "ruiskulle maksimaalisen suorituskyvyn ja tuo lisää noin kymmenisen hevosvoimaa.",
    /* 12 */
    "Ensi vuodelle luvataan ilokaasujärjestelmää sanovat insinöörit. Ilokaasujärjestelmä "
    "mahdollistaa tekniikalle maksimaalisen suorituskyvyn ja toimii manuaalisesti vivustolla joka "
    "aukaisee kaasuhanan. Hevosvoimien lisääntyminen on suhteellinen auton tehoille.",
    /* 13 */
    "Autojen tekniikka on kehittynyt huimasti. Autojen tuotanto kasvaa yhä enemmän uuden tekniikan "
    "mahdollistamana. Ensivuosikymmeneksi luvataankin paljon uusia korimalleja.",
    /* 14 */
    "Takavetoisille alkaa tulemaan vastusta etuvetoisilta autoilta. Japanilaistehtaat alkavat "
    "tuottamaan massatuotannolla etuvetoisia autoja. Etuvetoiset autot ovat pienikustanteisia "
    "rakentaa tehtailla.",
    /* 15 */
    "Etuvetoisia autoja tuotetaan yhä enemmän. Monet autotehtaat ovat siirtyneet etuvetoisten "
    "autojen tuotantoon kustannussyistä. Uudet automallit ovat pieniruokaisia ja etuvetoisia.",
    /* 16 */
    "Uusia automalleja ei ole luvassa vähään aikaan. Autotehtaat ovat tuntuneet lopettavan "
    "tuotannon kokonaan kummastelee kuluttajat.",
    /* 17 */
    "{division} sarjassa seurataan suorastaan jännitystaistelua. Pistejakautuma on ollut todella "
    "tasaista ja mestaruudesta saa taistella toden teolla.",
    /* 18 */
    "{team} voitti viimekauden ja on nyt osallistumassa vimmaricup kilpailuihin. {crowd} arvioivat "
    "kisoista menestystä, jos ei konerikko keskeytä kisoja.",
    /* 19 */
    "Tällä kaudella on liikkunut huhuja, että {team} olisi vaihtamassa automerkkia, mutta "
    "ensikauden valinnoista ei ole mitään varmaa tietoa. {crowd} uskovat kovasti että {team} "
    "vaihtaa kalustonsa tehokkaampaan ja uudempaan malliin, mutta aika näyttää.",
    /* 20 */
    "Huono keli taas haitannut vimmarikisoja. Viikonvaihteessa taas vaivannut huono keli vähentää "
    "katsojia ja vaikeuttaa kilpailuja. Mahtavaa olisi jos aurinko paistaisi ja olisi lämmintä, "
    "kertovat {crowd}",
    /* 21 */
    "Vimmarikisojen järjestämisistä taas moitteita. {crowd} kertovat että viime kisat olivat "
    "muuten hyvät, mutta järjestelyt olivat menneet päin mäntyä. Informaatio ei pelannut ja "
    "muutenkin jäi epäselvä tunnelma tilanteesta. Toivottavasti ei tapahdu enään ensikisoissa.",
    /* 22 */
    "Todellinen jännitysnäytelmä!! Viime vimmaricup:in kisat olivat hienoa katseltavaa kertovat "
    "{crowd}. Kaikki järjestelyt menivät nappiin ja ajot sujuivat loistavasti. Mitään kommelluksia "
    "ei sattunut, joten mahtava tunnelma siitä jäi.",
    /* 23 */
    "Takavetoiset taas kovaa huutoa. Viime vimmarikisoissa jäi taas etuvetoisille katkera maku "
    "suuhun. {crowd}kin kertovat takavetoisten lisäävän tunnelmaa kunnon burn-out:tilla ennen "
    "lähtöjä.",
    /* 24 */
    "Jenkit kaunista katseltavaa. Onhan se mukavampi nähdä kunnon V8 koneita mitä jotain "
    "Japanilaisia 4 pyttysiä nuhapumppuja, kertoo {crowd} kisapaikalta. Eihän tänne muuten tulisi "
    "ollenkaan.",
    /* 25 */
    "American car show ensi viikonloppuna. Nyt se on taas täällä, American car show jossa nyt "
    "mukana niin uusimmat huippuautot, kuin hienoimmat klassikot. Tule sinäkin ihastelemaan.",
    /* 26 */
    "Rengassopimuksista kiistaa. Tälläkaudella on ollut kiistaa sopimuksista eri "
    "rengasvalmistajien kesken. {crowd} kuitenkin sanovat, että samapa tuo kunhan vaan vimmariajot "
    "jatkuvat.",
    /* 27 */
    "{crowd} puhuvat, että Vimmaripelin kotisivuilla ei kävisi tarpeeksi ihmisiä. {crowd} "
    "kuitenkin luottavat siihen että porukka kumminkin vielä innostuu pelaamaan vanhaa kunnon "
    "vimmaripeliä.",
    /* 28 */
    "On liikkunut huhuja siitä että kaksi suurinta autovalmistajaa yhdistyisivät. {crowd} "
    "odottavat innoissaan uutta mallia, jonka huhujen mukaan pitäisi tulla markkinoille "
    "lähivuosina.",
    /* 29 */
    "Sponsori kiistoja taas tällä kaudella. Moni on rikkonut sponsorisopimuksensa tälläkaudella ja "
    "sponsoroivat yhtiöt ovat raivoissaan. {crowd} puhuvatkin siitä että rikotusta sopimuksesta "
    "tuleva sakko kasvaisi ensikaudelle.",
    /* 30 */
    "Onnettomuuksia entistä vähemmän. Tällä kaudella ei ole sattunut onnettomuuksia ollenkaan ja "
    "järjestäjät ovat tyytyväisiä autojen turvallisuuteen. {crowd} kuitenkin ovat sitä mieltä, "
    "että muutama kunnon peltikolari nostaa tunnelmaa kattoon ja sitähän monet tulevatkin "
    "katsomaan.",
};

// One of these postages is drawn for each issue and added to every ad's price.
constexpr int kPostages[] = {30, 50, 80};
// Each pass of the ad loop ends the list when this draw comes up 1, a one-in-six chance.
constexpr int kLastStopDraw = 6;

// The parts that come by post with more than their own code.
constexpr std::string_view kFlywheelAndShaft = "Kartaani ja vauhtipyörä";
constexpr std::string_view kTwinPlateClutch = "Tuplalevy kytkin";
constexpr std::string_view kForgedPistons = "Takomännät";
constexpr std::string_view kRimsWithTyres = "Vanteet ja kumet";
constexpr std::string_view kNewTyres = "225 Normaalikumet";
// Tyres that come by post, alone or on rims, set the car's tyre life to this value.
constexpr double kTyreLifeByPost = 15;

// Ticked as bought, and left as clickable as it was.
void tick(MachiningFlag& flag) {
    // The flag's availability is left untouched, so the machining panel goes on offering the work
    // while its flag says available.
    flag.done = true;
}

// Most codes go into the parts store as they stand. Twin-plate clutch and forged pistons instead
// tick their machining work and put nothing in the store, and the flywheel and shaft tick both
// works. Rims with tyres become two separate store codes.
void deliver(GameState& state, const std::string& code) {
    Machining& m = state.machining;
    if (code == kFlywheelAndShaft) {
        tick(m.vauhtipyörä);
        // The shaft half of the flywheel and shaft is ticked only while the rear-axle choice is
        // enabled.
        if (state.rearAxleChoiceEnabled) {
            tick(m.kartaani);
        }
    } else if (code == kTwinPlateClutch) {
        tick(m.kytkin);
    } else if (code == kForgedPistons) {
        tick(m.männät);
    } else if (code == kRimsWithTyres) {
        state.partsStore.emplace_back("14´-Peltivanteet");
        state.partsStore.emplace_back("185 Normaalikumet");
        state.car.tyreLife = kTyreLifeByPost;
    } else {
        // This covers every code not matched above, including "Tekomännät", which is stored as a
        // part rather than ticking the forged-pistons work.
        state.partsStore.push_back(code);
        if (code == kNewTyres) {
            state.car.tyreLife = kTyreLifeByPost;
        }
    }
}

}  // namespace

// Numbers run from 1, and std::array::at throws std::out_of_range for 0 or for any number past the
// last ad.
const ClassifiedAd& classifiedAd(int number) {
    return kAds.at(static_cast<std::size_t>(number - 1));
}

bool adRuns(int number, const GameState& state) {
    switch (classifiedAd(number).condition) {
        case AdCondition::always:
            return true;
        case AdCondition::rearWheelDrive:
            return forSaleListEnabled(state, PartCategory::rearAxles);
        case AdCondition::turboList:
            return forSaleListEnabled(state, PartCategory::turbos);
        case AdCondition::intercoolerList:
            return forSaleListEnabled(state, PartCategory::intercoolers);
    }
    // Reached only for a condition value outside the enum.
    return false;
}

std::string_view crowdWord(int number) {
    return kCrowdWords.at(static_cast<std::size_t>(number - 1));
}

// Articles 1 to 4 go by the division's races left, with strict bounds on both sides. Article 5
// needs strictly more wins than losses, and 8 to 16 go by the calendar year.
bool articleRuns(int number, const GameState& state) {
    const double racesLeft = state.league.divisionRacesLeft;
    const int year = state.calendar.year;
    switch (number) {
        case 1:
            return racesLeft < 2;
        case 2:
            return racesLeft > 2 && racesLeft < 5;
        case 3:
            return racesLeft > 5 && racesLeft < 8;
        case 4:
            return racesLeft > 8;
        case 5:
            return state.racesWon > state.racesLost;
        case 6:
            // Article 6 runs by the nitrous flag's bought().
            return state.machining.ilokaasu.bought();
        case 7:
            return std::floor(state.adjustments.boost) > 1.2;
        case 8:
            // Articles 10, 11 and 12 run in 1977, 1979 and 1984, each one year before the
            // machining panel first shows the wastegate (1978), super-Sips (1980) and nitrous
            // (1985) options.
            return year == 1974;
        case 9:
            return year == 1976;
        case 10:
            return year == 1977;
        case 11:
            return year == 1979;
        case 12:
            return year == 1984;
        case 13:
            return year < 1970;
        case 14:
            return year >= 1971 && year <= 1979;
        case 15:
            return year >= 1981 && year <= 1989;
        case 16:
            return year > 1990;
        case 18:
            return state.cupButtonShown;
        // Any number not listed, including 17 and 19 to 30, runs. This guarantees that buyIssue's
        // news loop finds an article.
        default:  // 17 and 19 to 30
            return true;
    }
}

// Copies the text, replacing each {name} in one scan of the original. "team" becomes the team name
// and "division" the division, and any other name becomes the crowd word. In article 19 both
// {team} marks get the same team name, and {crowd} gets the single word passed in.
std::string articleText(int number, const GameState& state, std::string_view crowd) {
    const std::string_view text = kArticles.at(static_cast<std::size_t>(number - 1));
    std::string out;
    // One pass: a name that itself holds a brace is written as it stands.
    std::size_t at = 0;
    while (at < text.size()) {
        // Plain text up to the next brace is copied unchanged; with no brace left, the rest is
        // copied and the scan ends.
        const std::size_t open = text.find('{', at);
        if (open == std::string_view::npos) {
            out += text.substr(at);
            break;
        }
        out += text.substr(at, open - at);
        const std::size_t close = text.find('}', open);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        if (name == "team") {
            out += state.teamName;
        } else if (name == "division") {
            out += state.league.division;
        } else {
            out += crowd;
        }
        // Scanning resumes after the closing brace in the article text, never in the output, so
        // inserted names are not scanned again.
        at = close + 1;
    }
    return out;
}

// Plays the button sound and takes the issue price whatever the money. It then redraws every part
// of the issue: the cover, the news, the postage and the ads.
void buyIssue(GameState& state, Random& random, Sound& sound) {
    playEffect(sound, state.sound, MenuEffect::Button);
    MagazineIssue& issue = state.magazine;
    state.money -= kIssuePrice;
    issue.cover = random.uniform(1, kCoverCount);
    issue.news.clear();
    // Draws an article and a crowd word together until the article runs; a rejected draw just
    // tries again.
    while (issue.news.empty()) {
        const int article = random.uniform(1, kArticleCount);
        const std::string_view crowd = crowdWord(random.uniform(1, kCrowdWordCount));
        if (articleRuns(article, state)) {
            issue.news = articleText(article, state, crowd);
        }
    }
    // The new ads start hidden, and any earlier list is dropped.
    issue.adsShown = false;
    issue.ads.clear();
    issue.postage = kPostages[random.uniform(1, 3) - 1];
    int stop = 0;
    // Draws at least one ad. With stop draws of 4, 2 and 1, three ads are drawn, and any that fail
    // adRuns are skipped. The same ad can be listed twice, and the list can end up empty.
    do {
        const int ad = random.uniform(1, kClassifiedAdCount);
        stop = random.uniform(1, kLastStopDraw);
        if (adRuns(ad, state)) {
            issue.ads.push_back(ad);
        }
    } while (stop != 1);
}

// Replaces the current issue's news with the given text, moving it in.
void printNews(GameState& state, std::string article) {
    state.magazine.news = std::move(article);
}

// Rows index the issue's drawn ads from 0.
void pickAd(GameState& state, int row) {
    MagazineIssue& issue = state.magazine;
    // An out-of-range row leaves the earlier pick as it was.
    if (row < 0 || row >= static_cast<int>(issue.ads.size())) {
        return;
    }
    const ClassifiedAd& ad = classifiedAd(issue.ads[static_cast<std::size_t>(row)]);
    issue.part = std::string(ad.delivers);
    issue.price = ad.price;
    // The total adds the issue's postage. For example, a 1300 mk ad with 50 mk postage gives 1350.
    issue.total = issue.postage + ad.price;
}

// The money sound plays before either check. The money is checked first, with a message; an empty
// pick then refuses silently.
bool orderPart(GameState& state, Sound& sound, Dialogs& dialogs) {
    playEffect(sound, state.sound, MenuEffect::Money);
    MagazineIssue& issue = state.magazine;
    if (state.money < issue.total) {
        dialogs.message(kCannotAffordOrderMessage);
        return false;
    }
    if (issue.part.empty()) {
        return false;
    }
    state.money -= issue.total;
    deliver(state, issue.part);
    // The part and its price are cleared, so the same pick cannot be ordered twice without picking
    // again.
    issue.part.clear();
    issue.price = 0;
    dialogs.message(kOrderedMessage);
    return true;
}

// Each call flips whether the issue's ads are shown.
void toggleAds(GameState& state, Sound& sound) {
    playEffect(sound, state.sound, MenuEffect::ListChoice);
    state.magazine.adsShown = !state.magazine.adsShown;
}

void showOwnAds(GameState& state, Sound& sound) {
    playEffect(sound, state.sound, MenuEffect::ListChoice);
    state.magazine.ownAdsShown = true;
}

void hideOwnAds(GameState& state, Sound& sound) {
    playEffect(sound, state.sound, MenuEffect::Button);
    state.magazine.ownAdsShown = false;
}

// Closing hides both the issue's ads and the player's own ads.
void closeMagazine(GameState& state, Sound& sound) {
    playEffect(sound, state.sound, MenuEffect::Button);
    state.magazine.adsShown = false;
    state.magazine.ownAdsShown = false;
}

// With no parts listed it returns false and shows no message. Otherwise the message shows the
// total, the total is paid in, and the list and total are reset.
bool sellOwnAds(GameState& state, Dialogs& dialogs) {
    MagazineAds& ads = state.magazineAds;
    if (ads.parts.empty()) {
        return false;
    }
    dialogs.message(std::string(kAdsSoldMessage) + std::to_string(ads.total));
    state.money += ads.total;
    ads.parts.clear();
    ads.total = 0;
    return true;
}

}  // namespace vimmari
