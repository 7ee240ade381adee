// The publishing rules written plainly in the app's language (regular expressions and String.normalize),
// for the benchmark only: quick fill from a pasted ad, the salary range and the editor's checks. The
// engine's versions are the ones the app and the server use; this one is the yardstick.
export function plainPrepare(items) {
  const PAY = /(月給|日給|時給|賃金|給与|基本給)[\s:]*¥?\s*(\d[\d,]*(?:\.\d+)?)\s*(万)?\s*円?(?:\s*(?:〜|~|-|ー|から)\s*¥?\s*(\d[\d,]*(?:\.\d+)?)\s*(万)?)?/u;
  const TITLE = /(?:募集職種|職種|仕事の内容|求人タイトル)[ \t]*:[ \t]*([^\n]+)/u;
  const POSTAL = /(?<![\d-])(\d{3})-?(\d{4})(?![\d-])/u;
  const PREF = /(北海道|東京都|大阪府|京都府|[^\s\d:]{2,3}県)/u;
  const CITY = /^(.+?市.{1,3}?区|.+?郡.+?[町村]|.+?[市区町村])/u;
  const HOURS = /(?<!\d)(\d{1,2}:\d{2})\s*(?:〜|~|-|ー|から)\s*翌?(\d{1,2}:\d{2})/u;
  const LICENCES = [
    [/大型二種/u, 'lic_oogata_nishu'], [/大型免許|大型自動車/u, 'lic_oogata'], [/普通二種|(?<!大型)二種免許/u, 'lic_futsu_nishu'],
    [/準中型/u, 'lic_junchugata'], [/(?<!準)中型免許|(?<!準)中型自動車/u, 'lic_chugata'], [/けん引|牽引/u, 'lic_kenin'],
    [/大型特殊/u, 'lic_tokushu'], [/フォークリフト/u, 'lic_forklift'],
  ];
  const SUB = [['lic_oogata_nishu', 'driver_bus'], ['lic_futsu_nishu', 'driver_taxi'], ['lic_kenin', 'container_trailer'],
    ['lic_oogata', 'long_haul_truck'], ['lic_chugata', 'driver_truck'], ['lic_junchugata', 'route_delivery'], ['lic_forklift', 'tech_forklift']];
  const group = (n) => n.toLocaleString('ja-JP');
  const yen = (v, man) => Math.round(Number(v.replace(/,/g, '')) * (man ? 10000 : 1));

  const salaryRange = (text) => {
    let s = text.normalize('NFKC');
    s = s.replace(/[(\[【〔「][^)\]】〕」]*(含む|手当|残業|割増|歩合|賞与|一律)[^)\]】〕」]*[)\]】〕」]/gu, '');
    s = s.replace(/(\+|別途|ほか|他)[^\d]*(含む|手当|残業|割増|歩合|賞与|一律)[^\d]*\d[\d,]*(\.\d+)?\s*万?円?/gu, '');
    s = s.replace(/\d[\d,]*(\.\d+)?\s*(時間|ヶ月|ケ月|か月|カ月|回|年|日|人|名|%|週|歳)/gu, '');
    const man = [], plain = [];
    const re = /(\d[\d,]*(?:\.\d+)?)\s*(万)?/gu;
    const found = [...s.matchAll(re)];
    found.forEach((m, i) => {
      const v = Number(m[1].replace(/,/g, ''));
      if (!(v > 0)) return;
      const next = found[i + 1];
      const between = next ? s.slice(m.index + m[0].length, next.index) : '';
      const rangeToMan = !m[2] && next?.[2] && /^[\s¥円]*(〜|~|-|ー|‐|−|–|から)[\s¥円]*$/u.test(between) && v < 10000;
      (m[2] || rangeToMan ? man : plain).push(v * (m[2] || rangeToMan ? 10000 : 1));
    });
    const list = man.length ? man : plain;
    if (!list.length) return { min: 0, max: 0 };
    const min = Math.round(Math.min(...list));
    const max = list.length > 1 ? Math.round(Math.max(...list)) : min;
    return { min, max };
  };

  const quickFill = (raw) => {
    const s = raw.normalize('NFKC').replace(/\r\n/g, '\n');
    const title = (TITLE.exec(s)?.[1] ?? '').trim();
    const pay = PAY.exec(s);
    let salary = '';
    if (pay) {
      const man = !!pay[3] || (!!pay[5] && Number(pay[2].replace(/,/g, '')) < 10000);
      const low = yen(pay[2], man);
      const high = pay[4] ? yen(pay[4], !!pay[5] || (man && Number(pay[4].replace(/,/g, '')) < 10000)) : 0;
      const word = ['月給', '日給', '時給'].includes(pay[1]) ? pay[1] : '月給';
      salary = `${word} ${group(low)}${high > low ? `〜${group(high)}` : ''}円`.slice(0, 160);
    }
    const postal = POSTAL.exec(s);
    const pref = PREF.exec(s);
    let city = '', town = '';
    if (pref) {
      const line = s.slice(pref.index + pref[1].length).split('\n')[0].trimStart().split(/[ ()[\]【]/u)[0];
      city = CITY.exec(line)?.[1] ?? line;
      town = line.slice(city.length);
    }
    const licenses = LICENCES.filter(([re]) => re.test(s)).map(([, id]) => id);
    if (!licenses.length && /普通免許/u.test(s)) licenses.push('lic_futsu');
    const hours = HOURS.exec(s);
    const start = hours ? Number(hours[1].split(':')[0]) : -1;
    return {
      title: title.length >= 2 && title.length <= 50 ? title : '', salary,
      postalCode: postal ? `${postal[1]}-${postal[2]}` : '', prefecture: pref?.[1] ?? '', detailAddress: city, townAddress: town,
      licenses, workHours: hours ? `${hours[1]}〜${hours[2]}` : '',
      hours: !hours ? '' : start >= 18 || start <= 4 ? 'wh_night' : /シフト|交替|変形/u.test(s) ? 'wh_shift' : 'wh_day',
      carCommuteOk: /マイカー通勤可|車通勤可|マイカー・バイク通勤/u.test(s), description: s.trim().slice(0, 2000),
      subcategory: SUB.find(([l]) => licenses.includes(l))?.[1] ?? 'delivery_local',
    };
  };

  const problems = (f) => {
    const out = [];
    const blank = (v) => !String(v ?? '').trim();
    const add = (field, rule) => out.push({ field, rule });
    if (blank(f.title)) add('title', 'reqTitle');
    if (blank(f.salary)) add('salary', 'reqSalary');
    if (blank(f.type)) add('type', 'reqJobType');
    if (blank(f.bonus)) add('bonus', 'reqBonus');
    if (blank(f.subcategory)) add('subcategory', 'reqSubcategory');
    if (blank(f.postalCode)) add('postalCode', 'reqPostalCode');
    else if (!/^\d{3}-?\d{4}$/.test(f.postalCode.normalize('NFKC').replace(/^〒/, ''))) add('postalCode', 'invalidPostalCode');
    if (blank(f.prefecture)) add('prefecture', 'reqPrefecture');
    if (blank(f.detailAddress)) add('detailAddress', 'reqDetailAddress');
    if (blank(f.townAddress)) add('townAddress', 'reqTownAddress');
    if (blank(f.phone)) add('phone', 'reqPhone');
    else { const d = f.phone.replace(/\D/g, '').length; if (d < 9 || d > 15) add('phone', 'invalidPhone'); }
    if (blank(f.email)) add('email', 'reqEmail');
    else if (!/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(f.email.trim())) add('email', 'invalidEmail');
    if (blank(f.description)) add('description', 'reqDesc');
    for (const [k, r] of [['workplaceScopeOfChange', 'reqWorkplaceScope'], ['dutiesScopeOfChange', 'reqDutiesScope'], ['renewalLimitText', 'reqRenewalLimit']])
      if (blank(f[k])) add(k, r);
    if (!f.hasShoukai) add('hasShoukai', 'reqShoukai');
    else if (f.hasShoukai === 'yes') {
      const amount = Number(String(f.shoukaiFee ?? '').normalize('NFKC').replace(/[^\d.]/g, '')) || 0;
      if (!amount) add('shoukaiFee', 'reqShoukaiSum');
      else if (amount < 1000) add('shoukaiFee', 'minShoukaiSum');
    }
    return out;
  };

  return items.map(({ text, form = {} }) => {
    const fill = quickFill(text);
    const merged = { ...form };
    for (const [k, v] of Object.entries(fill)) if (v && (!Array.isArray(v) || v.length) && k !== 'subcategory') merged[k] = v;
    if (!merged.subcategory) merged.subcategory = fill.subcategory;
    return { fill, salary: salaryRange(merged.salary ?? ''), problems: problems(merged) };
  });
}
