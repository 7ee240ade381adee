// The job categories of the marketplace: one category for drivers with its subcategories, named in the
// seven UI languages.
export interface JobSubcategory {
  id: string;
  name: string;
  nameUz: string;
  nameEn: string;
  nameRu: string;
  nameZh: string;
  nameVi: string;
  nameNe: string;
}

export interface JobCategory extends JobSubcategory {
  icon: string;
  subcategories: JobSubcategory[];
}

type Row = [id: string, ja: string, uz: string, en: string, ru: string, zh: string, vi: string, ne: string];

const SUBCATEGORY_ROWS: Row[] = [
  ['delivery_local', '配送・デリバリー', 'Yetkazib berish', 'Delivery', 'Доставка', '配送', 'Giao hàng', 'डेलिभरी'],
  ['delivery_keivan', '軽貨物ドライバー', 'Kei-van haydovchisi (yengil yuk)', 'Light cargo van driver', 'Водитель лёгкого фургона (кэй)', '轻型货车司机', 'Tài xế xe tải nhẹ (kei)', 'हल्का मालवाहक भ्यान चालक'],
  ['route_delivery', 'ルート配送・定期便', "Marshrut bo'yicha yetkazish", 'Route delivery', 'Доставка по маршруту', '固定路线配送', 'Giao hàng theo tuyến cố định', 'तोकिएको रुटमा डेलिभरी'],
  ['driver_truck', '中型・大型トラック', "O'rta va katta yuk mashinasi", 'Medium and heavy trucks', 'Средние и тяжёлые грузовики', '中型・大型卡车', 'Xe tải cỡ trung và cỡ lớn', 'मझौला र ठूलो ट्रक'],
  ['long_haul_truck', '長距離トラック', 'Uzoq masofali yuk tashish', 'Long-haul truck', 'Дальнобойные перевозки', '长途卡车', 'Xe tải đường dài', 'लामो दूरीको ट्रक'],
  ['unic_crane_truck', 'ユニック車・クレーン付き', 'Kranli yuk mashinasi (Unic)', 'Crane truck (Unic)', 'Грузовик с краном-манипулятором', '随车吊卡车', 'Xe tải gắn cẩu (Unic)', 'क्रेनसहितको ट्रक (युनिक)'],
  ['refrigerated_truck', '冷凍・冷蔵車・チルド便', 'Muzlatgichli yuk mashinasi', 'Refrigerated truck', 'Рефрижератор', '冷藏冷冻车', 'Xe tải đông lạnh', 'रेफ्रिजेरेटेड ट्रक'],
  ['container_trailer', '海上コンテナ・トレーラー', 'Konteyner va tirkama (fura)', 'Container trailer', 'Контейнерный тягач с прицепом', '海运集装箱拖车', 'Xe đầu kéo container', 'कन्टेनर ट्रेलर'],
  ['tanker_hazmat_driver', 'タンクローリー・危険物', 'Sisterna va xavfli yuklar', 'Tanker and hazardous goods', 'Автоцистерна и опасные грузы', '油罐车・危险品运输', 'Xe bồn và hàng nguy hiểm', 'ट्यांकर र खतरनाक सामान'],
  ['tow_carrier_driver', 'レッカー車・キャリアカー', 'Evakuator va avtovoz', 'Tow truck and car carrier', 'Эвакуатор и автовоз', '拖车・轿运车', 'Xe cứu hộ và xe chở ô tô', 'टो ट्रक र कार क्यारियर'],
  ['concrete_mixer_driver', '生コンミキサー・ポンプ車', 'Beton aralashtirgich va nasos mashinasi', 'Concrete mixer and pump truck', 'Бетономешалка и автобетононасос', '混凝土搅拌车・泵车', 'Xe trộn bê tông và xe bơm', 'कंक्रिट मिक्सर र पम्प ट्रक'],
  ['heavy_equipment_driver', 'ダンプ・特装車', 'Samosval va maxsus texnika', 'Dump truck and special vehicles', 'Самосвал и спецтехника', '自卸车・特种车辆', 'Xe ben và xe chuyên dụng', 'डम्प ट्रक र विशेष सवारी'],
  ['tech_forklift', 'フォークリフト', 'Forklift (yuklagich)', 'Forklift', 'Вилочный погрузчик', '叉车', 'Xe nâng', 'फोर्कलिफ्ट'],
  ['japan_post_bike', '郵便配達・バイク便', 'Pochta va mototsikl kuryeri', 'Postal and motorbike courier', 'Почта и мотокурьер', '邮递・摩托快递', 'Đưa thư và giao hàng bằng xe máy', 'हुलाक र मोटरसाइकल कुरियर'],
  ['newspaper_delivery', '新聞配達・早朝便', 'Gazeta va erta tonggi yetkazish', 'Newspaper and early-morning delivery', 'Доставка газет и ранние рейсы', '送报・清晨配送', 'Giao báo và giao hàng sáng sớm', 'पत्रिका र बिहानै डेलिभरी'],
  ['bike_delivery', 'バイク・フード便', 'Mototsiklda ovqat yetkazish', 'Bike and food delivery', 'Доставка еды на мотоцикле', '摩托・外卖配送', 'Giao đồ ăn bằng xe máy', 'बाइकबाट खाना डेलिभरी'],
  ['driver_taxi', 'タクシー・ハイヤー', 'Taksi va ijara avtomobili', 'Taxi and hire car', 'Такси и автомобиль с водителем', '出租车・包车', 'Taxi và xe cho thuê có tài xế', 'ट्याक्सी र भाडाको कार'],
  ['daiko_kaiso_driver', '運転代行・回送ドライバー', "O'rinbosar haydovchi va avtomobil haydab borish", 'Designated and relocation driver', 'Трезвый водитель и перегон авто', '代驾・车辆调运司机', 'Lái xe hộ và chuyển xe', 'प्रतिनिधि चालक र गाडी सार्ने चालक'],
  ['driver_bus', 'バス運転手', 'Avtobus haydovchisi', 'Bus driver', 'Водитель автобуса', '公交・大巴司机', 'Tài xế xe buýt', 'बस चालक'],
  ['shuttle_care_driver', '送迎・福祉タクシー', 'Xodimlar tashish va ijtimoiy taksi', 'Shuttle and care taxi', 'Развозка и социальное такси', '接送・福祉出租车', 'Xe đưa đón và taxi phúc lợi', 'सटल र हेरचाह ट्याक्सी'],
  ['moving', '引越し作業', "Ko'chish xizmati", 'Moving and removals', 'Переезды', '搬家作业', 'Chuyển nhà', 'घर सार्ने काम'],
];

const fromRow = ([id, name, nameUz, nameEn, nameRu, nameZh, nameVi, nameNe]: Row): JobSubcategory => ({
  id, name, nameUz, nameEn, nameRu, nameZh, nameVi, nameNe,
});

export const jobCategories: JobCategory[] = [
  {
    ...fromRow(['delivery_driver', '配送・ドライバー系', 'Yetkazib berish va haydovchilik', 'Delivery and driving', 'Доставка и вождение', '配送・司机类', 'Giao hàng và lái xe', 'डेलिभरी र चालक']),
    icon: '🚚',
    subcategories: SUBCATEGORY_ROWS.map(fromRow),
  },
];

const NAME_FIELDS: Record<string, keyof JobSubcategory> = {
  ja: 'name', uz: 'nameUz', en: 'nameEn', ru: 'nameRu', zh: 'nameZh', vi: 'nameVi', ne: 'nameNe',
};

export function categoryName(entry: JobSubcategory, language: string): string {
  const field = NAME_FIELDS[language.slice(0, 2).toLowerCase()] ?? 'nameEn';
  return entry[field] || entry.nameEn || entry.name;
}

export function findCategory(id: string): JobSubcategory | undefined {
  for (const category of jobCategories) {
    if (category.id === id) return category;
    const sub = category.subcategories.find((s) => s.id === id);
    if (sub) return sub;
  }
  return undefined;
}
