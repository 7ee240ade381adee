#include "listings/seed.hpp"

#include <iostream>

#include "accounts/user.hpp"
#include "listings/listing_record.hpp"
#include "listings/engine_bridge.hpp"
#include "listings/listing_store.hpp"
#include "util/clock.hpp"
#include "util/json_text.hpp"

namespace zelvo::server::listings {
namespace {

// Each sample names its publishing company account; those accounts need not exist locally.
constexpr std::string_view kSampleJobs = R"json([
 {"id":"sample-job-tokyo-oogata","author":"sample-co-sakura","title":"大型ドライバー（長距離・関東〜関西）","company":"さくら運輸株式会社",
  "salary":"月給35万円〜45万円","type":"正社員","subcategory":"long_distance","licenses":["lic_oogata"],
  "location":{"prefecture":"東京都","city":"江東区","addressLine":"新木場2-4-1","lat":35.6459,"lng":139.8268,"nearestStation":"新木場駅","walkMinutes":8},
  "trainLine":"JR京葉線","workHours":"22:00〜翌8:00","dayOff":"do_weekend","insurance":"insurance_full","housing":"housing_dorm",
  "foreigners":"foreigners_visa","description":"大型ウイング車で関東〜関西の定期便。高速道路利用あり、ETC・カーナビ完備。夜勤手当あり。","tags":["夜勤","高速利用"]},
 {"id":"sample-job-tokyo-route","author":"sample-co-sakura","title":"2tルート配送ドライバー","company":"さくら運輸株式会社",
  "salary":"時給1,400円","type":"アルバイト・パート","subcategory":"regional_delivery","licenses":["lic_futsu"],
  "location":{"prefecture":"東京都","city":"大田区","addressLine":"平和島3-1-1","lat":35.5853,"lng":139.7457,"nearestStation":"平和島駅","walkMinutes":6},
  "workHours":"8:00〜17:00","insurance":"insurance_employment","foreigners":"foreigners_n3","description":"スーパー各店舗へのルート配送。AT車、未経験OK、研修あり。","tags":["未経験OK","交通費支給"],"transportPaid":true,"noExperienceOk":true},
 {"id":"sample-job-osaka-oogata","author":"sample-co-naniwa","title":"大型トラック 地場配送","company":"なにわ物流株式会社",
  "salary":"日給13,000円","type":"正社員","subcategory":"driver_truck","licenses":["lic_oogata"],
  "location":{"prefecture":"大阪府","city":"大阪市住之江区","addressLine":"南港北1-2-3","lat":34.6391,"lng":135.4150,"nearestStation":"トレードセンター前駅","walkMinutes":10},
  "workHours":"6:00〜15:00","insurance":"insurance_full","foreigners":"foreigners_ok","description":"大阪南港から府内への地場配送。パレット積み主体、フォークリフト作業あり。","tags":["日払い"]},
 {"id":"sample-job-kanagawa-trailer","author":"sample-co-minato","title":"海上コンテナ トレーラードライバー","company":"みなと海運トランスポート",
  "salary":"年収480万円〜600万円","type":"正社員","subcategory":"trailer_transport","licenses":["lic_kenin","lic_oogata"],
  "location":{"prefecture":"神奈川県","city":"横浜市中区","addressLine":"本牧ふ頭1","lat":35.4289,"lng":139.6747,"nearestStation":"根岸駅"},
  "workHours":"8:00〜18:00","dayOff":"do_weekend","insurance":"insurance_full","description":"横浜港の海上コンテナ輸送。けん引免許必須、高速道路利用あり。","tags":["賞与あり"]},
 {"id":"sample-job-branch-hiring","author":"sample-co-kita","title":"4t配送ドライバー（札幌・仙台営業所）","company":"北日本ロジスティクス株式会社",
  "salary":"月給27万円〜32万円","type":"正社員","subcategory":"regional_delivery","licenses":["lic_chugata"],"hiringScope":"branch",
  "location":{"prefecture":"東京都","city":"千代田区","addressLine":"丸の内1-9-1","lat":35.6812,"lng":139.7671},
  "branches":[{"id":"br_sapporo","name":"札幌営業所","postalCode":"060-0042","prefecture":"北海道","city":"札幌市中央区","town":"大通西10丁目","phone":"011-200-1234","nearestStation":"西11丁目駅","walkMinutes":3,"headcount":3,"lat":43.0600,"lng":141.3420},
              {"id":"br_sendai","name":"仙台営業所","postalCode":"980-0021","prefecture":"宮城県","city":"仙台市青葉区","town":"中央1丁目","phone":"022-300-5678","phonePublic":false,"nearestStation":"仙台駅","walkMinutes":5,"headcount":2,"lat":38.2601,"lng":140.8823}],
  "workHours":"7:30〜16:30","insurance":"insurance_full","housing":"housing_rent","foreigners":"foreigners_visa_renew","description":"食品の店舗配送。寮・社宅あり、ビザ更新サポートあり。"},
 {"id":"sample-job-aichi-unic","author":"sample-co-chubu","title":"ユニック車ドライバー（建材配送）","company":"中部建材運送株式会社",
  "salary":"月給30万円","type":"正社員","subcategory":"unic_crane_truck","licenses":["lic_chugata"],
  "location":{"prefecture":"愛知県","city":"名古屋市港区","addressLine":"潮見町37","lat":35.0831,"lng":136.8656},
  "workHours":"7:00〜16:00","insurance":"insurance_full","foreigners":"foreigners_n3","description":"建築現場への建材配送。クレーン講習は会社負担で取得できます。資格取得支援あり。","tags":["資格取得支援"]},
 {"id":"sample-job-fukuoka-taxi","author":"sample-co-hakata","title":"タクシー乗務員（二種免許取得支援）","company":"博多シティタクシー",
  "salary":"月給25万円〜40万円","type":"正社員","subcategory":"passenger_taxi","category":"taxi","licenses":["lic_futsu_nishu"],
  "location":{"prefecture":"福岡県","city":"福岡市博多区","addressLine":"博多駅東2-1","lat":33.5897,"lng":130.4207,"nearestStation":"博多駅","walkMinutes":7},
  "workHours":"シフト制","hours":"shift","insurance":"insurance_full","foreigners":"foreigners_ok","description":"普通二種免許の取得費用は全額会社負担。未経験OK、シフト制。","noExperienceOk":true},
 {"id":"sample-job-chiba-keivan","author":"sample-co-bayside","title":"軽貨物ドライバー（業務委託）","company":"ベイサイドエクスプレス",
  "salary":"日給15,000円〜","type":"業務委託","subcategory":"delivery_keivan","licenses":["lic_futsu"],
  "location":{"prefecture":"千葉県","city":"船橋市","addressLine":"浜町2-1-1","lat":35.6853,"lng":139.9874,"nearestStation":"南船橋駅","walkMinutes":5},
  "workHours":"8:00〜18:00","description":"ネット通販の宅配。車両リースあり。週払いOK。","tags":["週払い"]},
 {"id":"sample-job-saitama-forklift","author":"sample-co-musashi","title":"倉庫内フォークリフト・配送補助","company":"武蔵野ロジセンター",
  "salary":"時給1,300円","type":"派遣社員","subcategory":"tech_forklift","licenses":["tech_forklift"],
  "location":{"prefecture":"埼玉県","city":"さいたま市岩槻区","addressLine":"浮谷2320","lat":35.9360,"lng":139.7320},
  "workHours":"9:00〜18:00","insurance":"insurance_employment","foreigners":"foreigners_nolang","description":"物流倉庫でのフォークリフト作業。日本語が少なくても大丈夫です。"},
 {"id":"sample-job-hokkaido-bus","author":"sample-co-kita","title":"路線バス運転士","company":"北日本ロジスティクス株式会社",
  "salary":"月給28万円","type":"契約社員","subcategory":"route_shuttle_bus","category":"bus","licenses":["lic_oogata_nishu"],
  "location":{"prefecture":"北海道","city":"旭川市","addressLine":"宮下通8丁目","lat":43.7631,"lng":142.3582,"nearestStation":"旭川駅"},
  "workHours":"シフト制","insurance":"insurance_full","housing":"housing_dorm","foreigners":"foreigners_n3","description":"市内路線バスの運転。寮あり、有給休暇あり。"},
 {"id":"sample-job-hyogo-refrigerated","author":"sample-co-naniwa","title":"冷凍車ドライバー（チルド便）","company":"なにわ物流株式会社",
  "salary":"月給29万円〜34万円","type":"正社員","subcategory":"refrigerated_truck","licenses":["lic_junchugata"],
  "location":{"prefecture":"兵庫県","city":"神戸市東灘区","addressLine":"向洋町東1","lat":34.6867,"lng":135.2920},
  "workHours":"4:00〜13:00","insurance":"insurance_full","foreigners":"foreigners_visa","description":"早朝の冷凍・チルド配送。特定技能の方も歓迎。","isInternational":true,"acceptedSswLanes":["A","B"]},
 {"id":"sample-job-shizuoka-moving","author":"sample-co-fuji","title":"引越しスタッフ兼ドライバー","company":"富士ムービング",
  "salary":"日給11,000円","type":"アルバイト・パート","subcategory":"moving","licenses":["lic_futsu"],
  "location":{"prefecture":"静岡県","city":"浜松市中央区","addressLine":"砂山町","lat":34.7039,"lng":137.7346,"nearestStation":"浜松駅","walkMinutes":12},
  "workHours":"8:00〜17:00","description":"引越し作業と2tトラックの運転。日払いOK、手積み・手降ろしあり。","tags":["日払い"]}
])json";

constexpr std::string_view kSampleSchools = R"json([
 {"id":"sample-school-chiba","author":"sample-school-midori","name":"みどり自動車学校","location":{"prefecture":"千葉県","city":"松戸市","addressLine":"常盤平1-1","lat":35.7876,"lng":139.9576},
  "courses":[{"name":"大型二種","license":"大型二種","price":380000,"duration":"3週間"},{"name":"中型免許","license":"中型免許","price":260000}],
  "facilities":["無料送迎バス","夜間教習あり"],"langs":["日本語","英語","ベトナム語"],"description":"外国人受講生の受け入れ実績が豊富な教習所です。"},
 {"id":"sample-school-osaka","author":"sample-school-naniwa","name":"なにわドライビングスクール","location":{"prefecture":"大阪府","city":"大阪市淀川区","addressLine":"西中島5-1","lat":34.7275,"lng":135.4990},
  "courses":[{"name":"けん引免許","license":"けん引免許","price":150000},{"name":"フォークリフト講習","license":"フォークリフト","price":42000}],
  "facilities":["教育訓練給付金対象","分割払いOK"],"langs":["日本語","中国語"],"description":"けん引とフォークリフトの短期講習。"},
 {"id":"sample-school-gunma","author":"sample-school-akagi","name":"赤城合宿免許センター","location":{"prefecture":"群馬県","city":"前橋市","addressLine":"富士見町","lat":36.4500,"lng":139.0900},
  "courses":[{"name":"普通免許 (AT/MT)","license":"普通免許 (AT/MT)","price":298000,"duration":"2週間"},{"name":"外免切替対策","key":"Gaimen","price":45000}],
  "facilities":["合宿免許","女性指導員在籍"],"hasAccommodation":true,"langs":["日本語","ネパール語","英語"],"description":"宿舎付きの合宿コース。外免切替の対策講座もあります。"}
])json";

}  // namespace

std::size_t seedSampleListings(store::Database& db) {
  std::size_t added = 0;
  db.transaction([&](store::Connection& c) {
    if (countListings(c, Kind::Job) > 0 || countListings(c, Kind::School) > 0) return;
    std::int64_t now = nowMs() - 3600 * 1000;
    for (Kind kind : {Kind::Job, Kind::School}) {
      const auto samples = nlohmann::json::parse(kind == Kind::Job ? kSampleJobs : kSampleSchools, nullptr, false);
      if (!samples.is_array()) continue;
      for (const auto& sample : samples) {
        accounts::User author;
        author.id = std::string(textField(sample, "author"));
        author.role = "company";
        author.verificationStatus = added % 3 == 2 ? "none" : "verified";
        author.verificationDecidedAt = now - 30LL * 24 * 3600 * 1000;
        nlohmann::json payload = sample;
        payload.erase("author");
        const auto verdict = engine::validatePayload(kind, payload, newListingId(kind, now), isoTime(now));
        if (verdict.value("isValid", false) != true) {
          std::cerr << "sample listing " << textField(sample, "id") << " is invalid: " << textField(verdict, "message")
                    << "\n";
          continue;
        }
        StoredListing listing;
        listing.record = composeRecord(kind, payload, verdict, author, nullptr, now);
        // The sample companies have no accounts to read a verification from, so the badge is part of
        // the sample.
        const bool verified = author.verificationStatus == "verified";
        listing.record["authorVerified"] = verified;
        listing.record["isContractVerified"] = verified;
        if (verified) listing.record["authorVerifiedAt"] = isoTime(*author.verificationDecidedAt);
        listing.id = std::string(textField(listing.record, "id"));
        listing.authorId = author.id;
        listing.publishedAt = listing.updatedAt = now;
        insertListing(c, kind, listing);
        ++added;
        now += 60 * 1000;  // one minute apart, so "newest first" has a stable order
      }
    }
  });
  return added;
}

}  // namespace zelvo::server::listings
