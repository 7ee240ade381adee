// Texts for values that listings and profiles store as-is and screens show through t():
// prefecture ids, licence/course classes, upper-case language codes, and the option texts
// that the first listing forms saved in Uzbek. The keys are the stored values themselves,
// so they must never be renamed; only the texts on the right may change.
import { PREFECTURE_NAMES } from '../prefectureNames';

export default {
  // Prefectures, north to south: the place data's names (prefectureNames.ts is generated from it), in
  // Devanagari. Japanese t/d are written ट/ड, as Nepali writes them in other borrowed names (टोकियो,
  // क्योटो, होक्काइडो).
  ...PREFECTURE_NAMES.ne,

  // Licence and course classes as stored on listings and school courses.
  Futsu: 'साधारण (कार) लाइसेन्स',
  JunChugata: 'साना ट्रक लाइसेन्स (७.५ टनसम्म)',
  Junchugata: 'साना ट्रक लाइसेन्स (७.५ टनसम्म)',
  Chugata: 'मझौला ट्रक लाइसेन्स (११ टनसम्म)',
  Oogata: 'ठूलो ट्रक लाइसेन्स',
  Kenin: 'ट्रेलर (टोइङ) लाइसेन्स',
  OogataTokushu: 'ठूलो विशेष सवारी लाइसेन्स',
  Tokushu: 'विशेष सवारी / ट्रेलर',
  Nishu: 'दोस्रो श्रेणी लाइसेन्स (यात्रु)',
  FutsuNishu: 'दोस्रो श्रेणी साधारण (ट्याक्सी)',
  ChugataNishu: 'दोस्रो श्रेणी मझौला (माइक्रोबस)',
  OogataNishu: 'दोस्रो श्रेणी ठूलो (बस)',
  Nirin: 'मोटरसाइकल लाइसेन्स',
  Forklift: 'फोर्कलिफ्ट',
  Gaimen: 'विदेशी लाइसेन्स रूपान्तरण',

  // Upper-case language codes (instruction and support languages).
  JP: 'जापानी',
  EN: 'अङ्ग्रेजी',
  UZ: 'उज्बेक',
  RU: 'रुसी',
  VI: 'भियतनामी',
  ZH: 'चिनियाँ',
  NE: 'नेपाली',

  // Option texts saved in Uzbek by older listing forms.
  'Kunduzgi smena': 'दिउँसोको सिफ्ट',
  'Tungi smena': 'रातको सिफ्ट',
  'Smenali ish': 'सिफ्टमा काम',
  'Erkin grafik': 'लचिलो समय तालिका',
  'Haftada 1 kun': 'हप्तामा १ दिन बिदा',
  'Haftada 2 kun': 'हप्तामा २ दिन बिदा',
  'Shanba va yakshanba dam': 'शनिबार र आइतबार बिदा',
  "To'liq stavka": 'पूर्णकालीन',
  'Yarim stavka': 'आंशिक समय',
  'Yotoqxona mavjud': 'आवास (डर्मिटरी) उपलब्ध',
  'Uy-joy yordami': 'आवास भत्ता',
  'Koyo Hoken (Bandlik)': 'रोजगार बीमा',
  "Shakai Hoken (To'liq)": 'पूर्ण सामाजिक बीमा',
  'Bonus mavjud': 'बोनस उपलब्ध',
  "Yo'l haqi to'lanadi": 'यातायात खर्च दिइन्छ',
  'Viza yordami': 'भिसा सहयोग',
  'Yapon tilini bilish N2+': 'जापानी भाषा N2 वा सोभन्दा माथि',
  'Yapon tilini bilish N3+': 'जापानी भाषा N3 वा सोभन्दा माथि',
  'Yapon tilini bilish N4+': 'जापानी भाषा N4 वा सोभन्दा माथि',
  'Tajriba talab qilinadi': 'अनुभव आवश्यक',
  'Tajribasiz ham mumkin': 'अनुभव नभए पनि हुन्छ',
  'Futsu (Oddiy)': 'साधारण (कार) लाइसेन्स',
  "Junchugata (Yarim o'rta)": 'साना ट्रक लाइसेन्स (७.५ टनसम्म)',
  "Chugata (O'rta)": 'मझौला ट्रक लाइसेन्स (११ टनसम्म)',
  'Oogata (Katta)': 'ठूलो ट्रक लाइसेन्स',
  'Kenin (Tirkama)': 'ट्रेलर (टोइङ) लाइसेन्स',
  'Tokushu (Maxsus)': 'ठूलो विशेष सवारी लाइसेन्स',
  "Nishu (Yo'lovchi)": 'दोस्रो श्रेणी लाइसेन्स (यात्रु)',
  Mavjud: 'उपलब्ध',
  Boshqa: 'अन्य',
  "Yo'q": 'छैन',
  'Talab qilinmaydi': 'आवश्यक छैन',
} satisfies Record<string, string>;
