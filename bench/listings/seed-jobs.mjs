// Publishes N jobs through POST /api/jobs (the same validation and storage path as real publishing),
// spread over prefectures, salaries and titles. Usage: seed-jobs.mjs <base-url> <bearer-token> <count>
const [base, token, countText] = process.argv.slice(2);
const count = Number(countText ?? 10000);
const places = [
  ['東京都', '江東区', 35.6459, 139.8268], ['大阪府', '大阪市', 34.6863, 135.52], ['愛知県', '名古屋市', 35.1815, 136.9066],
  ['神奈川県', '横浜市', 35.4478, 139.6425], ['北海道', '札幌市', 43.0642, 141.3469], ['福岡県', '福岡市', 33.5902, 130.4017],
  ['埼玉県', 'さいたま市', 35.8617, 139.6455], ['千葉県', '船橋市', 35.6947, 139.9825], ['兵庫県', '神戸市', 34.6901, 135.1955],
  ['宮城県', '仙台市', 38.2682, 140.8694],
];
const titles = ['大型ドライバー', '4t ルート配送', '軽貨物ドライバー', 'トレーラー', '冷凍車ドライバー', 'タクシー乗務員', 'バス運転士', 'フォークリフト'];
const salaries = ['月給28万円〜35万円', '時給1,300円', '日給12,000円', '年収400万円', '月給25万円'];
const licences = ['lic_oogata', 'lic_chugata', 'lic_futsu', 'lic_kenin'];

let next = 0;
async function worker() {
  while (next < count) {
    const i = next++;
    const [prefecture, city, lat, lng] = places[i % places.length];
    const body = {
      title: `${titles[i % titles.length]} ${i}`, company: `運送会社${i % 300}`, salary: salaries[i % salaries.length],
      licenses: [licences[i % licences.length]], location: { prefecture, city, lat, lng },
      description: '配送先は主に県内の店舗です。未経験の方も研修があります。', tags: ['社会保険完備'],
    };
    const res = await fetch(`${base}/api/jobs`, {
      method: 'POST', headers: { 'Content-Type': 'application/json', Authorization: `Bearer ${token}` }, body: JSON.stringify(body),
    });
    if (res.status !== 201) throw new Error(`POST /api/jobs ${res.status}: ${await res.text()}`);
  }
}
await Promise.all(Array.from({ length: 8 }, worker));
