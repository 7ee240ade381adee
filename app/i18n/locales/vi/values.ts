// Texts for values that listings and profiles store as-is and screens show through t():
// prefecture ids, licence/course classes, upper-case language codes, and the option texts
// that the first listing forms saved in Uzbek. The keys are the stored values themselves,
// so they must never be renamed; only the texts on the right may change.
import { PREFECTURE_NAMES } from '../prefectureNames';

export default {
  // Prefectures, north to south (plain romanised names, as Vietnamese writes Japanese places): the place data's names, which
  // prefectureNames.ts is generated from.
  ...PREFECTURE_NAMES.vi,

  // Licence and course classes as stored on listings and school courses.
  Futsu: 'Bằng lái ô tô thông thường',
  JunChugata: 'Bằng lái xe tải cỡ nhỏ (đến 7,5 tấn)',
  Junchugata: 'Bằng lái xe tải cỡ nhỏ (đến 7,5 tấn)',
  Chugata: 'Bằng lái xe tải cỡ trung (đến 11 tấn)',
  Oogata: 'Bằng lái xe tải cỡ lớn',
  Kenin: 'Bằng lái xe đầu kéo',
  OogataTokushu: 'Bằng lái xe đặc chủng cỡ lớn',
  Tokushu: 'Xe đặc chủng / xe đầu kéo',
  Nishu: 'Bằng lái loại 2 (chở khách)',
  FutsuNishu: 'Bằng loại 2 ô tô thông thường (taxi)',
  ChugataNishu: 'Bằng loại 2 xe cỡ trung (xe buýt nhỏ)',
  OogataNishu: 'Bằng loại 2 xe cỡ lớn (xe buýt)',
  Nirin: 'Bằng lái xe máy',
  Forklift: 'Xe nâng',
  Gaimen: 'Chuyển đổi bằng lái nước ngoài',

  // Upper-case language codes (instruction and support languages).
  JP: 'Tiếng Nhật',
  EN: 'Tiếng Anh',
  UZ: 'Tiếng Uzbek',
  RU: 'Tiếng Nga',
  VI: 'Tiếng Việt',
  ZH: 'Tiếng Trung',
  NE: 'Tiếng Nepal',

  // Option texts saved in Uzbek by older listing forms.
  'Kunduzgi smena': 'Ca ngày',
  'Tungi smena': 'Ca đêm',
  'Smenali ish': 'Làm theo ca',
  'Erkin grafik': 'Giờ làm linh hoạt',
  'Haftada 1 kun': 'Nghỉ 1 ngày/tuần',
  'Haftada 2 kun': 'Nghỉ 2 ngày/tuần',
  'Shanba va yakshanba dam': 'Nghỉ thứ Bảy và Chủ nhật',
  "To'liq stavka": 'Toàn thời gian',
  'Yarim stavka': 'Bán thời gian',
  'Yotoqxona mavjud': 'Có ký túc xá',
  'Uy-joy yordami': 'Hỗ trợ tiền nhà',
  'Koyo Hoken (Bandlik)': 'Bảo hiểm việc làm',
  "Shakai Hoken (To'liq)": 'Đầy đủ bảo hiểm xã hội',
  'Bonus mavjud': 'Có thưởng',
  "Yo'l haqi to'lanadi": 'Hỗ trợ phí đi lại',
  'Viza yordami': 'Hỗ trợ visa',
  'Yapon tilini bilish N2+': 'Tiếng Nhật N2 trở lên',
  'Yapon tilini bilish N3+': 'Tiếng Nhật N3 trở lên',
  'Yapon tilini bilish N4+': 'Tiếng Nhật N4 trở lên',
  'Tajriba talab qilinadi': 'Yêu cầu kinh nghiệm',
  'Tajribasiz ham mumkin': 'Không cần kinh nghiệm',
  'Futsu (Oddiy)': 'Bằng lái ô tô thông thường',
  "Junchugata (Yarim o'rta)": 'Bằng lái xe tải cỡ nhỏ (đến 7,5 tấn)',
  "Chugata (O'rta)": 'Bằng lái xe tải cỡ trung (đến 11 tấn)',
  'Oogata (Katta)': 'Bằng lái xe tải cỡ lớn',
  'Kenin (Tirkama)': 'Bằng lái xe đầu kéo',
  'Tokushu (Maxsus)': 'Bằng lái xe đặc chủng cỡ lớn',
  "Nishu (Yo'lovchi)": 'Bằng lái loại 2 (chở khách)',
  Mavjud: 'Có',
  Boshqa: 'Khác',
  "Yo'q": 'Không có',
  'Talab qilinmaydi': 'Không yêu cầu',
} satisfies Record<string, string>;
