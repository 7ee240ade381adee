// Texts for values that listings and profiles store as-is and screens show through t():
// prefecture ids, licence/course classes, upper-case language codes, and the option texts
// that the first listing forms saved in Uzbek. The keys are the stored values themselves,
// so they must never be renamed; only the texts on the right may change.
import { PREFECTURE_NAMES } from '../prefectureNames';

export default {
  // Prefectures, north to south (conventional Russian names, Polivanov system): the place data's names, which
  // prefectureNames.ts is generated from.
  ...PREFECTURE_NAMES.ru,

  // Licence and course classes as stored on listings and school courses.
  Futsu: 'Права на легковой автомобиль',
  JunChugata: 'Права на лёгкий грузовик (до 7,5 т)',
  Junchugata: 'Права на лёгкий грузовик (до 7,5 т)',
  Chugata: 'Права на средний грузовик (до 11 т)',
  Oogata: 'Права на тяжёлый грузовик',
  Kenin: 'Права на тягач с прицепом',
  OogataTokushu: 'Права на тяжёлую спецтехнику',
  Tokushu: 'Спецтехника и прицепы',
  Nishu: 'Права 2-го класса (пассажирские)',
  FutsuNishu: '2-й класс: легковой (такси)',
  ChugataNishu: '2-й класс: средний (микроавтобус)',
  OogataNishu: '2-й класс: тяжёлый (автобус)',
  Nirin: 'Права на мотоцикл',
  Forklift: 'Погрузчик',
  Gaimen: 'Замена иностранных прав',

  // Upper-case language codes (instruction and support languages).
  JP: 'Японский',
  EN: 'Английский',
  UZ: 'Узбекский',
  RU: 'Русский',
  VI: 'Вьетнамский',
  ZH: 'Китайский',
  NE: 'Непальский',

  // Option texts saved in Uzbek by older listing forms.
  'Kunduzgi smena': 'Дневная смена',
  'Tungi smena': 'Ночная смена',
  'Smenali ish': 'Сменный график',
  'Erkin grafik': 'Свободный график',
  'Haftada 1 kun': '1 выходной в неделю',
  'Haftada 2 kun': '2 выходных в неделю',
  'Shanba va yakshanba dam': 'Выходные: суббота и воскресенье',
  "To'liq stavka": 'Полная занятость',
  'Yarim stavka': 'Частичная занятость',
  'Yotoqxona mavjud': 'Есть общежитие',
  'Uy-joy yordami': 'Помощь с жильём',
  'Koyo Hoken (Bandlik)': 'Страхование занятости',
  "Shakai Hoken (To'liq)": 'Полное социальное страхование',
  'Bonus mavjud': 'Есть премии',
  "Yo'l haqi to'lanadi": 'Оплата проезда',
  'Viza yordami': 'Визовая поддержка',
  'Yapon tilini bilish N2+': 'Японский язык N2 и выше',
  'Yapon tilini bilish N3+': 'Японский язык N3 и выше',
  'Yapon tilini bilish N4+': 'Японский язык N4 и выше',
  'Tajriba talab qilinadi': 'Требуется опыт',
  'Tajribasiz ham mumkin': 'Можно без опыта',
  'Futsu (Oddiy)': 'Права на легковой автомобиль',
  "Junchugata (Yarim o'rta)": 'Права на лёгкий грузовик (до 7,5 т)',
  "Chugata (O'rta)": 'Права на средний грузовик (до 11 т)',
  'Oogata (Katta)': 'Права на тяжёлый грузовик',
  'Kenin (Tirkama)': 'Права на тягач с прицепом',
  'Tokushu (Maxsus)': 'Права на тяжёлую спецтехнику',
  "Nishu (Yo'lovchi)": 'Права 2-го класса (пассажирские)',
  Mavjud: 'Есть',
  Boshqa: 'Другое',
  "Yo'q": 'Нет',
  'Talab qilinmaydi': 'Не требуется',
} satisfies Record<string, string>;
