// Texts for values that listings and profiles store as-is and screens show through t():
// prefecture ids, licence/course classes, upper-case language codes, and the option texts
// that the first listing forms saved in Uzbek. The keys are the stored values themselves,
// so they must never be renamed; only the texts on the right may change.
import { PREFECTURE_NAMES } from '../prefectureNames';

export default {
  // Prefectures, north to south (simplified forms, 县 for 県): the place data's names, which
  // prefectureNames.ts is generated from.
  ...PREFECTURE_NAMES.zh,

  // Licence and course classes as stored on listings and school courses.
  Futsu: '普通驾照',
  JunChugata: '准中型驾照',
  Junchugata: '准中型驾照',
  Chugata: '中型驾照',
  Oogata: '大型驾照',
  Kenin: '牵引驾照',
  OogataTokushu: '大型特殊车辆驾照',
  Tokushu: '大型特殊车辆及牵引',
  Nishu: '第二种驾照（客运）',
  FutsuNishu: '普通第二种驾照（出租车）',
  ChugataNishu: '中型第二种驾照（小型巴士）',
  OogataNishu: '大型第二种驾照（巴士）',
  Nirin: '摩托车驾照',
  Forklift: '叉车',
  Gaimen: '外国驾照换证',

  // Upper-case language codes (instruction and support languages).
  JP: '日语',
  EN: '英语',
  UZ: '乌兹别克语',
  RU: '俄语',
  VI: '越南语',
  ZH: '中文',
  NE: '尼泊尔语',

  // Option texts saved in Uzbek by older listing forms.
  'Kunduzgi smena': '白班',
  'Tungi smena': '夜班',
  'Smenali ish': '轮班制',
  'Erkin grafik': '工作时间灵活',
  'Haftada 1 kun': '每周休息1天',
  'Haftada 2 kun': '每周休息2天',
  'Shanba va yakshanba dam': '周末双休',
  "To'liq stavka": '全职',
  'Yarim stavka': '兼职',
  'Yotoqxona mavjud': '提供宿舍',
  'Uy-joy yordami': '住房补贴',
  'Koyo Hoken (Bandlik)': '雇佣保险',
  "Shakai Hoken (To'liq)": '社会保险齐全',
  'Bonus mavjud': '有奖金',
  "Yo'l haqi to'lanadi": '报销交通费',
  'Viza yordami': '签证支持',
  'Yapon tilini bilish N2+': '日语N2及以上',
  'Yapon tilini bilish N3+': '日语N3及以上',
  'Yapon tilini bilish N4+': '日语N4及以上',
  'Tajriba talab qilinadi': '需要相关经验',
  'Tajribasiz ham mumkin': '无经验亦可',
  'Futsu (Oddiy)': '普通驾照',
  "Junchugata (Yarim o'rta)": '准中型驾照',
  "Chugata (O'rta)": '中型驾照',
  'Oogata (Katta)': '大型驾照',
  'Kenin (Tirkama)': '牵引驾照',
  'Tokushu (Maxsus)': '大型特殊车辆驾照',
  "Nishu (Yo'lovchi)": '第二种驾照（客运）',
  Mavjud: '有',
  Boshqa: '其他',
  "Yo'q": '无',
  'Talab qilinmaydi': '不限',
} satisfies Record<string, string>;
