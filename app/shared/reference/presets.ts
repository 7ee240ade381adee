// Ready-made motivation and self-promotion texts. A driver picks one as a chip in their own language; the
// résumé prints its Japanese text. Each text exists in every form language so a chosen preset is recognised
// again later whatever language the driver wrote it in.
import type { Labels } from './language';

export interface ResumePreset {
  id: string;
  /** The text the Japanese résumé prints. */
  jaText: string;
  /** The chip's label. */
  labels: Labels;
  /** The same text in each form language; ja equals jaText. */
  nativeTexts: Labels;
}

const SAFETY_JA =
  '貴社の物流・運送事業において、日本の交通法規と安全運転（指差し確認・一時停止・時間厳守）を最優先に遵守し、長期的に安定した輸送業務で貢献したく志望いたしました。';
const HEAVY_JA =
  'これまでのトラック・商用車での実務乗務経験を活かし、荷扱いの丁寧さと無事故・無違反の運行管理を徹底して貴社の戦力となりたく志望いたしました。';
const HEALTH_JA =
  '健康管理と時間厳守を徹底しており、長距離・早朝・夜間の運行スケジュールにも柔軟に対応できます。車両の日常点検と丁寧な挨拶・礼儀を大切にしています。';

export const MOTIVATION_PRESETS: readonly ResumePreset[] = [
  {
    id: 'mot_safety_longterm',
    jaText: SAFETY_JA,
    labels: {
      ja: '🎯 交通安全の徹底と長期勤務（おすすめ）',
      uz: "🎯 Qat'iy yo'l xavfsizligi va uzoq muddatli ish (tavsiya etiladi)",
      en: '🎯 Strict Traffic Safety & Long-Term Commitment (Recommended)',
      ru: '🎯 Строгая безопасность движения и долгосрочная работа (рекомендуется)',
      zh: '🎯 严守交通安全・长期稳定工作（推荐）',
      vi: '🎯 Tuân thủ an toàn giao thông & Gắn bó lâu dài (Khuyên dùng)',
      ne: '🎯 कडा ट्राफिक सुरक्षा र दीर्घकालीन प्रतिबद्धता (सिफारिस गरिएको)',
    },
    nativeTexts: {
      ja: SAFETY_JA,
      uz: "Kompaniyangizning logistika va yuk tashish faoliyatida Yaponiya yo'l harakati qoidalari va xavfsiz haydashga (ko'rsatib tekshirish, to'liq to'xtash, vaqtga rioya qilish) birinchi o'rinda amal qilib, uzoq muddatli barqaror tashish ishida hissa qo'shish niyatida ariza topshirdim.",
      en: "In your company's logistics and transport business I will put Japanese traffic law and safe driving (pointing-and-calling checks, full stops, punctuality) first, and I wish to contribute through stable, long-term transport work.",
      ru: 'В логистике и перевозках вашей компании я буду прежде всего соблюдать японские правила дорожного движения и безопасное вождение (проверка с указанием пальцем, полная остановка, пунктуальность) и хочу внести вклад стабильной долгосрочной работой.',
      zh: '在贵公司的物流运输业务中，我将把遵守日本交通法规和安全驾驶（指差确认、停车确认、严守时间）放在首位，希望通过长期稳定的运输工作作出贡献。',
      vi: 'Trong hoạt động logistics và vận tải của quý công ty, tôi sẽ đặt việc tuân thủ luật giao thông Nhật Bản và lái xe an toàn (chỉ tay xác nhận, dừng hẳn, đúng giờ) lên hàng đầu và mong muốn đóng góp bằng công việc vận chuyển ổn định lâu dài.',
      ne: 'तपाईंको कम्पनीको ढुवानी तथा यातायात व्यवसायमा म जापानका ट्राफिक नियम र सुरक्षित ड्राइभिङ (औंला देखाएर जाँच, पूर्ण रोकाइ, समयपालन) लाई सर्वोच्च प्राथमिकता दिई दीर्घकालीन र स्थिर ढुवानी कार्यमार्फत योगदान गर्न चाहन्छु।',
    },
  },
  {
    id: 'mot_heavy_exp',
    jaText: HEAVY_JA,
    labels: {
      ja: '🚛 トラック乗務経験と丁寧な荷扱い',
      uz: '🚛 Yuk mashinasida tajriba va yukka ehtiyotkorlik',
      en: '🚛 Proven Truck Experience & Careful Cargo Handling',
      ru: '🚛 Опыт вождения грузовиков и бережная работа с грузом',
      zh: '🚛 丰富的卡车驾驶经验・细心装卸',
      vi: '🚛 Kinh nghiệm lái xe tải & Xử lý hàng cẩn thận',
      ne: '🚛 प्रमाणित ट्रक अनुभव र सावधान सामान ह्यान्डलिङ',
    },
    nativeTexts: {
      ja: HEAVY_JA,
      uz: "Yuk mashinalari va tijorat transportida orttirgan amaliy tajribamdan foydalanib, yukni ehtiyotkorlik bilan tashish hamda avariyasiz va qoidabuzarliksiz ishlash orqali kompaniyangizning ishonchli xodimi bo'lishni istayman.",
      en: 'Drawing on my hands-on experience driving trucks and commercial vehicles, I want to become a strong member of your team through careful cargo handling and accident-free, violation-free operation.',
      ru: 'Опираясь на практический опыт вождения грузовиков и коммерческого транспорта, я хочу стать надёжным сотрудником вашей компании благодаря аккуратному обращению с грузом и работе без аварий и нарушений.',
      zh: '我希望发挥以往驾驶卡车和商用车的实际经验，做到细心装卸货物、无事故无违章运行，成为贵公司的得力人员。',
      vi: 'Tận dụng kinh nghiệm thực tế lái xe tải và xe thương mại, tôi mong muốn trở thành nhân lực vững vàng của quý công ty nhờ xử lý hàng hóa cẩn thận và vận hành không tai nạn, không vi phạm.',
      ne: 'ट्रक र व्यावसायिक सवारी चलाएको व्यावहारिक अनुभवको उपयोग गर्दै, सामानको सावधान ह्यान्डलिङ र दुर्घटना तथा उल्लङ्घनरहित सञ्चालनमार्फत तपाईंको कम्पनीको भरपर्दो सदस्य बन्न चाहन्छु।',
    },
  },
];

export const SELF_PR_PRESETS: readonly ResumePreset[] = [
  {
    id: 'pr_health_punctual',
    jaText: HEALTH_JA,
    labels: {
      ja: '💪 時間厳守・健康・柔軟なシフト・礼儀正しさ',
      uz: "💪 Vaqtga rioya, sog'lom, moslashuvchan smena va xushmuomalalik",
      en: '💪 Punctual, Healthy, Flexible Shifts & Courteous',
      ru: '💪 Пунктуальность, здоровье, гибкий график и вежливость',
      zh: '💪 守时・健康・班次灵活・讲礼貌',
      vi: '💪 Đúng giờ, Khỏe mạnh, Linh hoạt ca làm & Lịch sự',
      ne: '💪 समयपालन, स्वस्थ, लचिलो सिफ्ट र शिष्ट व्यवहार',
    },
    nativeTexts: {
      ja: HEALTH_JA,
      uz: "Sog'ligimga e'tibor beraman va vaqtga qat'iy rioya qilaman, uzoq masofali, erta tongdagi va tungi qatnov jadvallariga ham moslasha olaman. Transport vositasini har kuni tekshirish hamda xushmuomalalik va odobni qadrlayman.",
      en: 'I take good care of my health and am always punctual, and I adapt flexibly to long-distance, early-morning and night schedules. I value daily vehicle inspections and courteous greetings and manners.',
      ru: 'Я слежу за здоровьем и всегда пунктуален, гибко работаю по графикам дальних, ранних утренних и ночных рейсов. Ценю ежедневный осмотр автомобиля, вежливость и хорошие манеры.',
      zh: '我注重健康管理、严守时间，能够灵活应对长途、清晨和夜间的运行安排。我重视车辆的日常点检以及礼貌的问候与礼仪。',
      vi: 'Tôi chú trọng giữ gìn sức khỏe và luôn đúng giờ, có thể linh hoạt đáp ứng lịch chạy đường dài, sáng sớm và ban đêm. Tôi coi trọng việc kiểm tra xe hằng ngày cùng sự chào hỏi lịch sự và lễ phép.',
      ne: 'म स्वास्थ्यको राम्रो ख्याल राख्छु र सधैं समयमै हुन्छु, लामो दूरी, बिहानै र रातिको तालिकामा पनि लचिलो रूपमा काम गर्न सक्छु। म सवारीको दैनिक जाँच र शिष्ट अभिवादन तथा शिष्टाचारलाई महत्त्व दिन्छु।',
    },
  },
];
