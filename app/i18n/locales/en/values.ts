// Texts for values that listings and profiles store as-is and screens show through t():
// prefecture ids, licence/course classes, upper-case language codes, and the option texts
// that the first listing forms saved in Uzbek. The keys are the stored values themselves,
// so they must never be renamed; only the texts on the right may change.
import { PREFECTURE_NAMES } from '../prefectureNames';

export default {
  // Prefectures, north to south (plain romanised names, no macrons, no "Prefecture"): the place data's names, which
  // prefectureNames.ts is generated from.
  ...PREFECTURE_NAMES.en,

  // Licence and course classes as stored on listings and school courses.
  Futsu: 'Standard License',
  JunChugata: 'Semi-Medium License',
  Junchugata: 'Semi-Medium License',
  Chugata: 'Medium Truck License',
  Oogata: 'Heavy Truck License',
  Kenin: 'Towing License',
  OogataTokushu: 'Heavy Special Vehicle License',
  Tokushu: 'Special Vehicle / Towing',
  Nishu: 'Class 2 License (Passenger)',
  FutsuNishu: 'Class 2 Standard (Taxi)',
  ChugataNishu: 'Class 2 Medium (Minibus)',
  OogataNishu: 'Class 2 Heavy (Bus)',
  Nirin: 'Motorcycle License',
  Forklift: 'Forklift',
  Gaimen: 'Foreign License Conversion',

  // Upper-case language codes (instruction and support languages).
  JP: 'Japanese',
  EN: 'English',
  UZ: 'Uzbek',
  RU: 'Russian',
  VI: 'Vietnamese',
  ZH: 'Chinese',
  NE: 'Nepali',

  // Option texts saved in Uzbek by older listing forms.
  'Kunduzgi smena': 'Day shift',
  'Tungi smena': 'Night shift',
  'Smenali ish': 'Shift work',
  'Erkin grafik': 'Flexible schedule',
  'Haftada 1 kun': '1 day off per week',
  'Haftada 2 kun': '2 days off per week',
  'Shanba va yakshanba dam': 'Weekends off',
  "To'liq stavka": 'Full-time',
  'Yarim stavka': 'Part-time',
  'Yotoqxona mavjud': 'Dormitory available',
  'Uy-joy yordami': 'Housing allowance',
  'Koyo Hoken (Bandlik)': 'Employment insurance',
  "Shakai Hoken (To'liq)": 'Full social insurance',
  'Bonus mavjud': 'Bonus paid',
  "Yo'l haqi to'lanadi": 'Commuting costs paid',
  'Viza yordami': 'Visa support',
  'Yapon tilini bilish N2+': 'Japanese N2 or higher',
  'Yapon tilini bilish N3+': 'Japanese N3 or higher',
  'Yapon tilini bilish N4+': 'Japanese N4 or higher',
  'Tajriba talab qilinadi': 'Experience required',
  'Tajribasiz ham mumkin': 'No experience needed',
  'Futsu (Oddiy)': 'Standard License',
  "Junchugata (Yarim o'rta)": 'Semi-Medium License',
  "Chugata (O'rta)": 'Medium Truck License',
  'Oogata (Katta)': 'Heavy Truck License',
  'Kenin (Tirkama)': 'Towing License',
  'Tokushu (Maxsus)': 'Heavy Special Vehicle License',
  "Nishu (Yo'lovchi)": 'Class 2 License (Passenger)',
  Mavjud: 'Available',
  Boshqa: 'Other',
  "Yo'q": 'None',
  'Talab qilinmaydi': 'Not required',
} satisfies Record<string, string>;
