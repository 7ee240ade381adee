// Texts for values that listings and profiles store as-is and screens show through t():
// prefecture ids, licence/course classes, upper-case language codes, and the option texts
// that the first listing forms saved in Uzbek. The keys are the stored values themselves,
// so they must never be renamed; only the texts on the right may change.
// Uzbek Latin: o' and g' (and the tutuq belgisi) are written with the plain apostrophe ',
// the same character as in "O'zbekcha" and in the stored option values below.
import { PREFECTURE_NAMES } from '../prefectureNames';

export default {
  // Prefectures, north to south (the names as Uzbek writes them (Tokio, Kioto, Xirosima)): the place data's names, which
  // prefectureNames.ts is generated from.
  ...PREFECTURE_NAMES.uz,

  // Licence and course classes as stored on listings and school courses.
  Futsu: 'Futsu (yengil avtomobil)',
  JunChugata: "Junchugata (yengil yuk mashinasi, 7,5 t gacha)",
  Junchugata: "Junchugata (yengil yuk mashinasi, 7,5 t gacha)",
  Chugata: "Chugata (o'rta yuk mashinasi, 11 t gacha)",
  Oogata: "Oogata (og'ir yuk mashinasi)",
  Kenin: 'Kenin (fura va tirkama)',
  OogataTokushu: "Oogata Tokushu (og'ir maxsus texnika)",
  Tokushu: 'Maxsus texnika va tirkama',
  Nishu: "Nishu (yo'lovchi tashish)",
  FutsuNishu: 'Futsu Nishu (taksi)',
  ChugataNishu: 'Chugata Nishu (mikroavtobus)',
  OogataNishu: 'Oogata Nishu (avtobus)',
  Nirin: 'Mototsikl guvohnomasi',
  Forklift: 'Avtoyuklagich (forklift)',
  Gaimen: 'Xorijiy guvohnomani almashtirish',

  // Upper-case language codes (instruction and support languages).
  JP: 'Yapon tili',
  EN: 'Ingliz tili',
  UZ: "O'zbek tili",
  RU: 'Rus tili',
  VI: 'Vyetnam tili',
  ZH: 'Xitoy tili',
  NE: 'Nepal tili',

  // Option texts saved in Uzbek by older listing forms, tidied where the stored text was terse.
  'Kunduzgi smena': 'Kunduzgi smena',
  'Tungi smena': 'Tungi smena',
  'Smenali ish': 'Smenali ish',
  'Erkin grafik': 'Erkin grafik',
  'Haftada 1 kun': 'Haftada 1 kun dam olish',
  'Haftada 2 kun': 'Haftada 2 kun dam olish',
  'Shanba va yakshanba dam': 'Shanba va yakshanba dam olish',
  "To'liq stavka": "To'liq stavka",
  'Yarim stavka': 'Yarim stavka',
  'Yotoqxona mavjud': 'Yotoqxona mavjud',
  'Uy-joy yordami': 'Uy-joy yordami',
  'Koyo Hoken (Bandlik)': "Bandlik sug'urtasi (Koyo Hoken)",
  "Shakai Hoken (To'liq)": "To'liq ijtimoiy sug'urta (Shakai Hoken)",
  'Bonus mavjud': 'Bonus mavjud',
  "Yo'l haqi to'lanadi": "Yo'l haqi to'lanadi",
  'Viza yordami': 'Viza bilan yordam',
  'Yapon tilini bilish N2+': 'Yapon tili N2 va undan yuqori',
  'Yapon tilini bilish N3+': 'Yapon tili N3 va undan yuqori',
  'Yapon tilini bilish N4+': 'Yapon tili N4 va undan yuqori',
  'Tajriba talab qilinadi': 'Tajriba talab qilinadi',
  'Tajribasiz ham mumkin': 'Tajribasiz ham mumkin',
  'Futsu (Oddiy)': 'Futsu (yengil avtomobil)',
  "Junchugata (Yarim o'rta)": "Junchugata (yengil yuk mashinasi, 7,5 t gacha)",
  "Chugata (O'rta)": "Chugata (o'rta yuk mashinasi, 11 t gacha)",
  'Oogata (Katta)': "Oogata (og'ir yuk mashinasi)",
  'Kenin (Tirkama)': 'Kenin (fura va tirkama)',
  'Tokushu (Maxsus)': "Oogata Tokushu (og'ir maxsus texnika)",
  "Nishu (Yo'lovchi)": "Nishu (yo'lovchi tashish)",
  Mavjud: 'Mavjud',
  Boshqa: 'Boshqa',
  "Yo'q": "Yo'q",
  'Talab qilinmaydi': 'Talab qilinmaydi',
} satisfies Record<string, string>;
