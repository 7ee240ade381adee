// Raw listings (server pages, single reads, device copies) into the records every screen reads. Raw
// jobs carry fields flat, in snake_case, or grouped in location / conditions / contact / shoukai;
// fields this file does not name are kept, because the feed filters read some of them.
import { JOB_PLACEHOLDER_IMAGE, SCHOOL_PLACEHOLDER_IMAGE } from './config';
import { fallbackCoordinates, MAP_DEFAULT, parseSalaryAmount, prefectureFromText } from './engineRules';
import { firstText, idOf, isRecord, num, objectAt, positive, str, strings, yen } from './fields';
import { isInactiveListing, verificationSummary } from './status';
import type { JobListing, ListingBranch, RawRecord, SchoolListing } from './types';

// ---- branches -------------------------------------------------------------------------------------------------

export function normalizeBranch(raw: unknown, index: number, keepPrivatePhone = false): ListingBranch {
  const b = isRecord(raw) ? raw : {};
  const phonePublic = !(b.phonePublic === false || b.phone_public === false);
  const walk = num(b.walkMinutes ?? b.walk_minutes);
  return {
    id: str(b.id) || `b${index}`,
    name: str(b.name),
    postalCode: str(b.postalCode) || str(b.postal_code),
    prefecture: str(b.prefecture),
    city: str(b.city),
    town: str(b.town),
    building: str(b.building),
    phone: phonePublic || keepPrivatePhone ? str(b.phone) : '',
    phonePublic,
    trainLine: str(b.trainLine) || str(b.train_line),
    nearestStation: str(b.nearestStation) || str(b.nearest_station),
    walkMinutes: walk,
    headcount: num(b.headcount),
    lat: num(b.lat),
    lng: num(b.lng),
  };
}

function branchesOf(raw: RawRecord, keepPrivatePhone: boolean): ListingBranch[] {
  return Array.isArray(raw.branches) ? raw.branches.map((b, i) => normalizeBranch(b, i, keepPrivatePhone)) : [];
}

// ---- shared pieces --------------------------------------------------------------------------------------------

const OYIGA = /\s*\/\s*oyiga\s*$/i;

function nearDefault(lat: number | null, lng: number | null, point: { lat: number; lng: number }): boolean {
  return lat !== null && lng !== null && Math.abs(lat - point.lat) <= 0.0005 && Math.abs(lng - point.lng) <= 0.0005;
}

/**
 * Listings saved with the map's default point and a prefecture elsewhere were never placed: they get
 * their prefecture capital (or a hub named in the city) and are marked approximate.
 */
function correctCoordinates(lat: number | null, lng: number | null, prefecture: string, city: string, extraDefaults: { lat: number; lng: number }[] = []) {
  const atDefault = [MAP_DEFAULT, ...extraDefaults].some((p) => nearDefault(lat, lng, p));
  const lowered = prefecture.toLowerCase();
  if (atDefault && prefecture && !lowered.startsWith('tokyo') && !prefecture.startsWith('東京')) {
    const point = fallbackCoordinates(prefecture, city);
    return { lat: point.lat, lng: point.lng, corrected: true };
  }
  return { lat, lng, corrected: false };
}

function initialsAvatar(name: string): string {
  const letters = (name.trim().match(/\S/gu) ?? ['?']).slice(0, 2).join('').toUpperCase();
  const escaped = letters.replace(/[<>&"']/g, '');
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" rx="12" fill="#1d4ed8"/><text x="32" y="41" font-family="sans-serif" font-size="24" fill="#fff" text-anchor="middle">${escaped}</text></svg>`;
  return `data:image/svg+xml,${encodeURIComponent(svg)}`;
}

function phoneModeOf(...values: unknown[]): string {
  const mode = firstText(...values);
  if (!mode) return 'public';
  return mode === '一般公開' ? 'public' : mode;
}

const EMPLOYMENT_TYPES: Record<string, string> = {
  正社員: 'fulltime', 契約社員: 'contract', アルバイト: 'parttime', パート: 'parttime', 'アルバイト・パート': 'parttime',
  業務委託: 'outsourcing', 派遣: 'dispatch', 派遣社員: 'dispatch', インターン: 'intern',
  emp_full: 'fulltime', emp_part: 'parttime', emp_contract: 'contract', emp_dispatch: 'dispatch',
};

const SUBCATEGORIES: Record<string, string> = {
  long_distance: 'long_haul_truck', regional_delivery: 'route_delivery', trailer_transport: 'container_trailer',
  route_shuttle_bus: 'driver_bus', passenger_taxi: 'driver_taxi', local_delivery: 'delivery_local',
};

function payTypeOf(raw: RawRecord, salaryText: string): string {
  const given = str(raw.payType).toLowerCase();
  if (['daily', 'weekly', 'hourly', 'monthly'].includes(given)) return given;
  const text = `${str(raw.payType)} ${str(raw.salaryType)} ${salaryText}`;
  const lower = text.toLowerCase();
  if (/日払い|日給/.test(text) || /\bdaily\b/.test(lower)) return 'daily';
  if (/週払い/.test(text) || /\bweekly\b/.test(lower)) return 'weekly';
  if (/時給/.test(text) || /\bsoat\b/.test(lower) || /\bhourly\b/.test(lower)) return 'hourly';
  return given || 'monthly';
}

function salaryOf(raw: RawRecord) {
  const salary = raw.salary;
  const salaryObject = isRecord(salary) ? salary : null;
  const min = salaryObject ? positive(salaryObject.min) : positive(raw.minSalary ?? raw.salaryMin);
  const max = salaryObject ? positive(salaryObject.max) : positive(raw.maxSalary ?? raw.salaryMax);
  const source = salaryObject
    ? str(salaryObject.text)
    : typeof salary === 'number'
      ? String(salary)
      : str(raw.salaryRaw) || (typeof salary === 'string' ? salary.trim() : '');
  const withoutSuffix = source.replace(OYIGA, '').trim();
  let text = withoutSuffix;
  if (/^\d+$/.test(text)) text = yen(Number(text));
  if (!text && min !== null) text = yen(min) + (max !== null && max !== min ? `〜${yen(max)}` : '');
  const salaryRaw = withoutSuffix || (min !== null ? `${min}${max !== null ? `〜${max}` : ''}` : '');
  return { text, salaryRaw, min, max };
}

function insuranceOf(...values: unknown[]): string {
  if (values.some((v) => v === true)) return 'insurance_full';
  return firstText(...values);
}

function fromConditions(raw: RawRecord, key: string): unknown {
  return raw[key] ?? objectAt(raw, 'conditions')[key];
}

// ---- jobs -----------------------------------------------------------------------------------------------------

/** A raw job as a `JobListing`; null for a record without id. */
export function normalizeJobListing(input: unknown, options: { keepPrivatePhones?: boolean } = {}): JobListing | null {
  if (!isRecord(input)) return null;
  const raw = input;
  const id = idOf(raw.id);
  if (!id) return null;
  const loc = objectAt(raw, 'location');
  const locationIsObject = isRecord(raw.location);
  const contact = objectAt(raw, 'contact');
  const shoukaiObj = objectAt(raw, 'shoukai');

  const salary = salaryOf(raw);
  const rawFullAddress = str(raw.fullAddress);
  const prefecture = firstText(raw.prefecture, loc.prefecture) || prefectureFromText(rawFullAddress);
  const city = firstText(raw.city, loc.city);
  const ward = firstText(raw.ward, loc.ward);
  const coords = correctCoordinates(num(raw.lat ?? loc.lat), num(raw.lng ?? loc.lng), prefecture, city);
  const fullAddress =
    rawFullAddress ||
    (locationIsObject ? [prefecture, city, str(loc.addressLine)].filter(Boolean).join(', ') : str(raw.location));
  const stationRaw = firstText(raw.nearestStation, raw.nearest_station, loc.nearestStation);
  const carCommute = stationRaw === 'マイカー通勤可';

  const fee = positive(raw.shoukaiFee) ?? positive(shoukaiObj.amount) ?? 0;
  const hasShoukai = raw.hasShoukai === true || raw.has_shoukai === true || shoukaiObj.enabled === true || fee > 0;
  const shoukaiAmount = fee > 0 ? yen(fee) : str(raw.shoukaiAmount);

  const licenses = strings(raw.licenses).length ? strings(raw.licenses) : strings(raw.license);
  const foreignerSupport = strings(raw.foreignerSupport);
  const category = str(raw.category);
  const subcategory = firstText(raw.subcategory, raw.subCategory);
  const lanes = strings(fromConditions(raw, 'acceptedSswLanes')).filter((l) => l === 'C' || l === 'B' || l === 'A');
  const agencyDisclosure = isRecord(raw.agencyDisclosure) ? { ...raw.agencyDisclosure } : null;

  const job: JobListing = {
    ...raw,
    id,
    publishedAt: firstText(raw.publishedAt, raw.published_at, raw.createdAt, raw.created_at) || null,
    updatedAt: str(raw.updatedAt) || null,
    companyId: idOf(raw.companyId) || idOf(raw.company_id) || idOf(raw.authorId) || idOf(raw.ownerId) || null,
    authorId: idOf(raw.authorId) || idOf(raw.ownerId) || null,
    ownerId: idOf(raw.ownerId) || idOf(raw.authorId) || idOf(raw.companyId) || null,
    status: str(raw.status) || 'active',
    moderation: isRecord(raw.moderation) ? raw.moderation : null,
    company: str(raw.company) || 'Kompaniya',
    title: str(raw.title) || "Ish o'rni",
    salary: salary.text,
    salaryRaw: salary.salaryRaw,
    salaryMin: salary.min,
    salaryMax: salary.max,
    type: EMPLOYMENT_TYPES[str(raw.type)] ?? (str(raw.type) || 'fulltime'),
    category: ['truck', 'bus', 'taxi'].includes(category) || !category ? 'delivery_driver' : category,
    subcategory: SUBCATEGORIES[subcategory] ?? (subcategory || 'delivery_local'),
    payType: payTypeOf(raw, salary.text),
    duration: str(raw.duration) || 'long',
    startTime: str(raw.startTime) || null,
    transportPaid: raw.transportPaid === true,
    noExperienceOk: raw.noExperienceOk === true,
    shoukaiFee: fee,
    hasShoukai,
    shoukaiAmount,
    shoukai: shoukaiAmount || (typeof raw.shoukai === 'string' ? raw.shoukai : hasShoukai ? '' : '0'),
    shoukaiConditions: str(raw.shoukaiConditions) || str(raw.shoukai_conditions),
    image: str(raw.image) || JOB_PLACEHOLDER_IMAGE,
    ...verificationSummary(raw),
    expiresAt: str(raw.expiresAt) || null,
    location: typeof raw.location === 'string' ? raw.location : rawFullAddress,
    prefecture,
    city,
    ward,
    postalCode: firstText(raw.postalCode, loc.postalCode),
    detailAddress: firstText(raw.detailAddress, city),
    townAddress: firstText(raw.townAddress, raw.addressLine, loc.addressLine),
    buildingAddress: firstText(raw.buildingAddress, raw.building, loc.building),
    trainLine: str(raw.trainLine),
    lat: coords.lat,
    lng: coords.lng,
    fullAddress,
    nearestStation: carCommute ? '' : stationRaw,
    carCommuteOk: raw.carCommuteOk === true || objectAt(raw, 'conditions').carCommuteOk === true || carCommute,
    walkTime: positive(raw.walkTime) ?? positive(raw.walkMinutes) ?? positive(loc.walkMinutes),
    hours: firstText(raw.hours, raw.workShift, objectAt(raw, 'conditions').workShift, raw.workHours, objectAt(raw, 'conditions').workHours),
    workHours: firstText(raw.workHours, objectAt(raw, 'conditions').workHours),
    dayOff: firstText(raw.dayOff, raw.holidayType, objectAt(raw, 'conditions').holidayType),
    bonus: firstText(raw.bonus, raw.bonusPrivilege),
    insurance: insuranceOf(raw.insurance, raw.socialInsurance, objectAt(raw, 'conditions').socialInsurance),
    foreigners: typeof raw.foreigners === 'string' ? raw.foreigners : foreignerSupport[0] ?? '',
    foreignerSupport,
    housing: firstText(raw.housing, raw.dormitorySupport, objectAt(raw, 'conditions').dormitorySupport),
    license: typeof raw.license === 'string' ? raw.license : licenses[0] ?? '',
    licenses,
    tags: strings(raw.tags),
    description: str(raw.description),
    logo: str(raw.logo) || initialsAvatar(str(raw.company) || 'Company'),
    phone: firstText(raw.phone, contact.phone),
    email: firstText(raw.email, contact.email),
    phoneMode: phoneModeOf(raw.phoneMode, raw.callReceptionStyle, contact.callReceptionStyle),
    isInternational: raw.isInternational === true,
    isActive: !isInactiveListing(raw),
    hiringScope: firstText(raw.hiringScope, raw.hiring_scope) || 'headquarters',
    branches: branchesOf(raw, options.keepPrivatePhones === true),
    acceptedSswLanes: lanes,
    allowedTracks: strings(fromConditions(raw, 'allowedTracks')),
    acceptsAgencyPitches: fromConditions(raw, 'acceptsAgencyPitches') === true,
    maxAgencyFeeYen: num(fromConditions(raw, 'maxAgencyFeeYen')),
    maxAgencyFeePercent: num(fromConditions(raw, 'maxAgencyFeePercent')),
    overseasStrictGate: fromConditions(raw, 'overseasStrictGate') === true,
    listingSource: firstText(raw.listingSource, raw.listing_source) || (agencyDisclosure ? 'agency' : ''),
    agencyDisclosure,
    postedByRole: firstText(raw.postedByRole, raw.posted_by_role),
    agencyUserId: idOf(raw.agencyUserId) || null,
    candidateFeeYen: num(raw.candidateFeeYen) ?? 0,
    fixedOvertimeDisclosure: firstText(fromConditions(raw, 'fixedOvertimeDisclosure')),
    passiveSmokingMeasure: firstText(fromConditions(raw, 'passiveSmokingMeasure')),
    workplaceScopeOfChange: firstText(fromConditions(raw, 'workplaceScopeOfChange')),
    dutiesScopeOfChange: firstText(fromConditions(raw, 'dutiesScopeOfChange')),
    renewalLimitText: firstText(fromConditions(raw, 'renewalLimitText')),
  };
  delete job.coordsApproximate;
  delete job.deleted;
  delete job.deletedAt;
  if (raw.coordsApproximate === true || loc.coordsApproximate === true || coords.corrected) job.coordsApproximate = true;
  if (raw.deleted === true) job.deleted = true;
  if (raw.deletedAt) job.deletedAt = String(raw.deletedAt);
  return job;
}

// ---- schools --------------------------------------------------------------------------------------------------

const TRAINING_STYLES: Record<string, string> = {
  通学教習: 'Tsugaku', 通学コース: 'Tsugaku', 合宿免許: 'Gashuku', 合宿免許対応: 'Gashuku', 宿舎あり: 'Gashuku',
  短期集中コース: 'ShortTerm', 短期集中: 'ShortTerm', オンライン学科: 'OnlineTheory', オンライン学科対応: 'OnlineTheory',
};
const FEATURES: Record<string, string> = {
  無料送迎バス: 'shuttle', 合宿免許: 'dormitory', 合宿免許対応: 'dormitory', 宿舎あり: 'dormitory', 教育訓練給付金対象: 'subsidy',
  分割ローン可: 'installment', 分割払いOK: 'installment', 女性指導員在籍: 'femaleInstructor', 夜間教習あり: 'nightClass',
  夜間教習: 'nightClass', '夜間教習（ナイター教習）': 'nightClass', ナイター教習対応: 'nightClass', nightClass: 'nightClass',
  託児所あり: 'kidsRoom', 託児所: 'kidsRoom', '託児所・キッズルーム': 'kidsRoom', '託児所・キッズルームあり': 'kidsRoom', kidsRoom: 'kidsRoom',
};
const LANGS: Record<string, string> = {
  日本語: 'JA', JA: 'JA', 英語: 'EN', EN: 'EN', ウズベク語: 'UZ', UZ: 'UZ', ロシア語: 'RU', RU: 'RU', ベトナム語: 'VI', VI: 'VI',
  VN: 'VI', 中国語: 'ZH', ZH: 'ZH', CN: 'ZH', ネパール語: 'NE', NE: 'NE', インドネシア語: 'ID', ID: 'ID',
};
const LICENCE_NAMES: [string, string][] = [
  ['普通免許 (AT/MT)', 'Futsu'], ['普通免許', 'Futsu'], ['準中型免許', 'JunChugata'], ['中型免許', 'Chugata'], ['大型免許', 'Oogata'],
  ['大型一種', 'Oogata'], ['大型二種', 'OogataNishu'], ['大型二種免許', 'OogataNishu'], ['中型二種', 'ChugataNishu'],
  ['中型二種免許', 'ChugataNishu'], ['普通二種', 'FutsuNishu'], ['普通二種免許', 'FutsuNishu'], ['けん引免許', 'Kenin'],
  ['牽引免許', 'Kenin'], ['けん引', 'Kenin'], ['牽引', 'Kenin'], ['大型特殊', 'OogataTokushu'], ['大型特殊免許', 'OogataTokushu'],
  ['フォークリフト講習', 'Forklift'], ['フォークリフト', 'Forklift'], ['外免切替', 'Gaimen'], ['外免切替対策', 'Gaimen'],
];

function courseKey(course: unknown): string {
  if (typeof course === 'string') return course.trim();
  if (!isRecord(course)) return '';
  const license = str(course.license);
  if (license && license !== 'AT') return license;
  const key = str(course.key);
  if (key) return key;
  const name = str(course.name);
  if (name && !/^Course \d+$/.test(name)) return name;
  return license || name;
}

/** Canonical licence keys of a school, from its course keys and licences. */
export function schoolLicenseKeys(values: string[]): string[] {
  const keys = new Set<string>();
  for (const value of values) {
    if (!value) continue;
    keys.add(value);
    const lower = value.toLowerCase();
    if (lower === 'junchugata') keys.add('JunChugata').add('Junchugata');
    if (/大型二種|oogata_?nishu|bus_?license|large_?nishu/i.test(value)) keys.add('OogataNishu');
    else if (/中型二種|chugata_?nishu/i.test(value)) keys.add('ChugataNishu');
    else if (/普通二種|futsu_?nishu|taxi_?license/i.test(value)) keys.add('FutsuNishu');
    else if ((value.includes('二種') || lower === 'nishu') && !/大型|中型|普通/.test(value)) keys.add('FutsuNishu').add('OogataNishu');
    const exact = LICENCE_NAMES.find(([name]) => name === value);
    if (exact) {
      keys.add(exact[1]);
      continue;
    }
    for (const [name, key] of LICENCE_NAMES) {
      if (!value.includes(name)) continue;
      if (key === 'Chugata' && value.includes('準中型')) continue;
      if (key === 'Oogata' && /二種|特殊/.test(value)) continue;
      if (key === 'Futsu' && value.includes('二種')) continue;
      keys.add(key);
    }
  }
  return [...keys];
}

export function normalizeSchoolListing(input: unknown, options: { isMine?: boolean } = {}): SchoolListing | null {
  if (!isRecord(input)) return null;
  const raw = input;
  const id = idOf(raw.id);
  if (!id) return null;
  const loc = objectAt(raw, 'location');
  const prefecture = firstText(raw.prefecture, loc.prefecture) || prefectureFromText(str(raw.fullAddress));
  const city = firstText(raw.city, loc.city, raw.detailAddress);
  const postalCode = firstText(raw.postalCode, loc.postalCode);
  const town = firstText(raw.townAddress, raw.addressLine, loc.addressLine);
  const building = firstText(raw.buildingAddress, raw.building, loc.building);
  const fullAddress =
    str(raw.fullAddress) ||
    [postalCode ? `〒${postalCode}` : '', `${prefecture}${city}${town}`, building].filter(Boolean).join(' ');
  const coords = correctCoordinates(num(raw.lat ?? loc.lat), num(raw.lng ?? loc.lng), prefecture, city, [{ lat: 35.6686, lng: 139.4776 }]);
  const walk = positive(raw.walkTime) ?? positive(raw.walkMinutes) ?? positive(loc.walkMinutes);

  const courses = Array.isArray(raw.courses) ? raw.courses.map(courseKey).filter(Boolean) : [];
  const licenses = strings(raw.licenses);
  const facilities = strings(raw.facilities);
  const hasAccommodation = typeof raw.hasAccommodation === 'boolean' ? raw.hasAccommodation : facilities.includes('合宿免許');
  const trainingStyle = new Set(strings(raw.trainingStyle));
  const features = new Set(strings(raw.features));
  for (const f of facilities) {
    if (TRAINING_STYLES[f]) trainingStyle.add(TRAINING_STYLES[f]);
    if (FEATURES[f]) features.add(FEATURES[f]);
  }
  for (const f of strings(raw.features)) if (FEATURES[f]) features.add(FEATURES[f]);
  if (hasAccommodation) {
    trainingStyle.add('Gashuku');
    features.add('dormitory');
  }

  const shoukaiObj = objectAt(raw, 'shoukai');
  const off = raw.hasShoukai === false || raw.hasShoukai === 'no' || shoukaiObj.enabled === false;
  const fee = off ? 0 : shoukaiObj.enabled === true ? positive(shoukaiObj.amount) ?? 0 : positive(raw.shoukaiFee) ?? parseSalaryAmount(str(raw.shoukaiAmount)) ?? 0;
  if (fee > 0) features.add('shoukai');

  const langs = new Set<string>();
  for (const l of strings(raw.langs)) langs.add(LANGS[l] ?? LANGS[l.toUpperCase()] ?? l.toUpperCase());
  if (langs.has('VI') || langs.has('VN')) langs.add('VI').add('VN');

  const price = raw.price;
  const priceText = typeof price === 'number' && Number.isFinite(price) ? yen(price) : typeof price === 'string' && price.trim() ? price.trim() : undefined;
  const owner = idOf(raw.authorId) || idOf(raw.ownerId) || idOf(raw.companyId);
  const isMine = options.isMine === true || raw.isMine === true;
  const scope = str(raw.hiringScope);
  const branches = branchesOf(raw, isMine);
  const mode = phoneModeOf(raw.phoneMode, raw.callReceptionStyle);

  const school: SchoolListing = {
    ...raw,
    id,
    isSchool: true,
    name: str(raw.name) || str(raw.title) || 'Avtomaktab',
    priceValue: num(raw.priceValue) ?? (priceText ? parseSalaryAmount(priceText, 'price') || null : null),
    location: fullAddress,
    fullAddress,
    prefecture,
    city,
    ward: firstText(raw.ward, loc.ward),
    postalCode,
    townAddress: town,
    buildingAddress: building,
    lat: coords.lat,
    lng: coords.lng,
    walkTime: walk,
    walkMinutes: walk ?? 0,
    image: str(raw.image) || SCHOOL_PLACEHOLDER_IMAGE,
    images: strings(raw.images),
    logo: str(raw.logo),
    courses,
    coursePrices: isRecord(raw.coursePrices) ? { ...raw.coursePrices } : {},
    courseSubsidy: isRecord(raw.courseSubsidy) ? { ...raw.courseSubsidy } : {},
    licenses,
    licenseKeys: schoolLicenseKeys([...courses, ...licenses]),
    facilities,
    trainingStyle: [...trainingStyle],
    features: [...features],
    langs: [...langs],
    description: str(raw.description),
    type: str(raw.type),
    discount: str(raw.discount),
    phone: str(raw.phone),
    email: str(raw.email),
    phoneMode: mode,
    callReceptionStyle: mode,
    shoukaiFee: fee,
    hasShoukai: fee > 0,
    shoukai: fee > 0 ? yen(fee) : '0',
    shoukaiAmount: str(raw.shoukaiAmount),
    shoukaiConditions: str(raw.shoukaiConditions),
    hiringScope: scope === 'branch' || scope === 'headquarters' ? scope : branches.length ? 'both' : 'headquarters',
    branches,
    authorId: owner,
    companyId: owner,
    ownerId: idOf(raw.ownerId) || owner,
    ...verificationSummary(raw),
    expiresAt: str(raw.expiresAt) || null,
    status: str(raw.status) || 'active',
    moderation: isRecord(raw.moderation) ? raw.moderation : null,
    isActive: !isInactiveListing(raw),
    isMine,
    hasAccommodation,
    publishedAt: firstText(raw.publishedAt, raw.published_at, raw.createdAt, raw.created_at) || null,
    updatedAt: str(raw.updatedAt) || null,
  };
  if (priceText !== undefined) school.price = priceText;
  else delete school.price;
  delete school.coordsApproximate;
  delete school.deleted;
  delete school.deletedAt;
  if (raw.coordsApproximate === true || loc.coordsApproximate === true || coords.corrected) school.coordsApproximate = true;
  if (raw.deleted === true) school.deleted = true;
  if (raw.deletedAt) school.deletedAt = String(raw.deletedAt);
  return school;
}
