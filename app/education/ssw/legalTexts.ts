// The toolkit's legal wording in the seven languages: the fair interview questions and the warning they
// sit under, the explicit consents, the recruitment-information disclosures and the factual sheet's
// disclaimer.
import type { InlineTexts } from '../../i18n';

export type InterviewCategory = 'WORK_CONDITIONS' | 'JOB_DUTIES' | 'LICENSE_FACTS' | 'LEGAL_COMPLIANCE';

export interface InterviewQuestion {
  id: string;
  category: InterviewCategory;
  text: InlineTexts;
}

export const INTERVIEW_WARNING_TITLE: InlineTexts = {
  ja: '⚠️ 面接で聞いてはいけない質問（職業安定法第5条の4・公正な採用選考の指針）',
  uz: "⚠️ Suhbatda berish taqiqlangan savollar (Bandlik xavfsizligi to'g'risidagi qonun 5-4-modda va adolatli ishga olish qoidalari)",
  en: '⚠️ Prohibited Interview Questions (Employment Security Act Art. 5-4 & Fair Recruitment Guidelines)',
  ru: '⚠️ Запрещённые вопросы на собеседовании (Закон о стабильности занятости, ст. 5-4, и правила честного найма)',
  zh: '⚠️ 面试禁止提问的问题（《职业安定法》第5条之4・公正录用选拔指南）',
  vi: '⚠️ Những câu hỏi bị cấm khi phỏng vấn (Luật Ổn định việc làm Điều 5-4 và Hướng dẫn tuyển dụng công bằng)',
  ne: '⚠️ अन्तर्वार्तामा सोध्न निषेधित प्रश्नहरू (रोजगार सुरक्षा ऐन धारा ५-४ र निष्पक्ष भर्ना निर्देशिका)',
};

export const INTERVIEW_WARNING_BODY: InlineTexts = {
  ja: '本籍・出生地、家族の職業や資産、宗教、支持政党や思想、労働組合への加入など、仕事の能力と関係のないことは質問しないでください。',
  uz: "Tug'ilgan joy yoki oilaviy qayd (honseki), oila a'zolarining kasbi va mol-mulki, din, siyosiy qarashlar, kasaba uyushmasiga a'zolik kabi ish qobiliyatiga aloqasi yo'q narsalarni so'ramang.",
  en: 'Do not ask about birthplace or family register (honseki), family members’ jobs or assets, religion, political views, union membership or anything else unrelated to the ability to do the job.',
  ru: 'Не спрашивайте о месте рождения или семейном реестре (хонсэки), работе и имуществе родственников, религии, политических взглядах, членстве в профсоюзе и о другом, что не связано со способностью выполнять работу.',
  zh: '请不要询问籍贯或出生地、家人的职业或资产、宗教、支持的政党或思想、是否加入工会等与工作能力无关的事项。',
  vi: 'Không hỏi về nơi sinh hay hộ tịch (honseki), nghề nghiệp hoặc tài sản của người thân, tôn giáo, quan điểm chính trị, việc tham gia công đoàn hay bất cứ điều gì không liên quan đến năng lực làm việc.',
  ne: 'जन्मस्थान वा पारिवारिक दर्ता (होन्सेकी), परिवारका सदस्यको पेशा वा सम्पत्ति, धर्म, राजनीतिक विचार, युनियन सदस्यता वा कामको क्षमतासँग सम्बन्ध नभएका कुरा नसोध्नुहोस्।',
};

export const INTERVIEW_QUESTIONS: readonly InterviewQuestion[] = [
  {
    id: 'q_shift_schedule',
    category: 'WORK_CONDITIONS',
    text: {
      ja: 'この仕事には早朝・夜間の運行を含む交代勤務があります。このスケジュールで働けますか？',
      uz: "Bu ishda erta tong va tungi reyslarni o'z ichiga olgan smenali ish bor. Shu jadval bo'yicha ishlay olasizmi?",
      en: 'This job has rotating shifts with early-morning and night runs. Can you work this schedule?',
      ru: 'На этой работе посменный график с ранними утренними и ночными рейсами. Сможете работать по такому графику?',
      zh: '这份工作是轮班制，包括清晨和夜间运输。您能按这个时间表工作吗？',
      vi: 'Công việc này làm theo ca, có cả chuyến sáng sớm và ban đêm. Bạn có thể làm theo lịch này không?',
      ne: 'यो काममा बिहान सबेरै र राति चल्ने पालोपालो सिफ्ट हुन्छ। के तपाईं यो तालिकामा काम गर्न सक्नुहुन्छ?',
    },
  },
  {
    id: 'q_cargo_handling',
    category: 'JOB_DUTIES',
    text: {
      ja: '荷物の積み下ろし（手作業とフォークリフト）も仕事に含まれます。経験はありますか？',
      uz: "Ishga yuklarni ortish va tushirish (qo'lda va forklift bilan) ham kiradi. Bunday tajribangiz bormi?",
      en: 'The job includes loading and unloading cargo, by hand and with a forklift. Have you done this before?',
      ru: 'В работу входит погрузка и разгрузка груза вручную и погрузчиком. У вас есть такой опыт?',
      zh: '工作中还包括装卸货物（人工和叉车）。您有这方面的经验吗？',
      vi: 'Công việc gồm cả bốc dỡ hàng bằng tay và bằng xe nâng. Bạn đã từng làm chưa?',
      ne: 'काममा हातले र फोर्कलिफ्टले माल लोड-अनलोड गर्ने काम पनि पर्छ। के तपाईंले यो पहिले गर्नुभएको छ?',
    },
  },
  {
    id: 'q_gaimen_stay_verify',
    category: 'LICENSE_FACTS',
    text: {
      ja: '免許を取得した後、発給国に通算3か月以上滞在しましたか？パスポートの出入国印で確認できますか？',
      uz: "Guvohnoma olganingizdan keyin uni bergan davlatda jami kamida 3 oy bo'ldingizmi? Buni pasportdagi muhrlar bilan ko'rsata olasizmi?",
      en: 'After your license was issued, did you stay in the issuing country for at least 3 months in total? Can you show it with your passport stamps?',
      ru: 'После получения прав вы прожили в стране выдачи в сумме не менее 3 месяцев? Можете подтвердить это отметками в паспорте?',
      zh: '取得驾照后，您在签发国累计停留了 3 个月以上吗？能用护照上的出入境章证明吗？',
      vi: 'Sau khi được cấp bằng, bạn đã ở nước cấp tổng cộng ít nhất 3 tháng chưa? Bạn có thể chứng minh bằng dấu xuất nhập cảnh trong hộ chiếu không?',
      ne: 'लाइसेन्स पाएपछि तपाईं जारी गर्ने देशमा जम्मा कम्तीमा ३ महिना बस्नुभयो? राहदानीका छापले देखाउन सक्नुहुन्छ?',
    },
  },
  {
    id: 'q_no_broker_debt',
    category: 'LEGAL_COMPLIANCE',
    text: {
      ja: 'この仕事に就くために、ブローカーや紹介業者から保証金・違約金の契約や借金を求められましたか？',
      uz: "Bu ishga kirish uchun biror vositachi yoki agentlik sizdan garov puli, jarima shartnomasi yoki qarz talab qildimi?",
      en: 'To get this job, did any broker or agency ask you for a deposit, a penalty contract or a loan?',
      ru: 'Чтобы получить эту работу, требовал ли от вас какой-либо посредник или агентство залог, договор о штрафах или заём?',
      zh: '为了得到这份工作，是否有中介或介绍机构要求您缴纳保证金、签订违约金合同或借款？',
      vi: 'Để có công việc này, có môi giới hay công ty giới thiệu nào yêu cầu bạn đặt cọc, ký hợp đồng phạt hoặc vay nợ không?',
      ne: 'यो जागिर पाउन कुनै दलाल वा एजेन्सीले तपाईंसँग धरौटी, जरिवाना सम्झौता वा ऋण मागेको छ?',
    },
  },
];

export type ConsentId = 'privacyPurposeAgreed' | 'thirdPartySharingConsentGranted' | 'noMyNumberConfirmed';

export const CONSENT_TEXTS: Record<ConsentId, InlineTexts> = {
  privacyPurposeAgreed: {
    ja: '個人情報の利用目的を読み、明示的に同意します（厚生労働省ガイドラインQ3-6・明示的なオプトイン）。',
    uz: "Shaxsiy ma'lumotlardan foydalanish maqsadini o'qidim va unga aniq rozilik beraman (MHLW yo'riqnomasi Q3-6 — aniq rozilik).",
    en: 'I have read and explicitly consent to the Purpose of Use of Personal Information (MHLW Guideline Q3-6 — explicit opt-in).',
    ru: 'Я прочитал(а) цели использования персональных данных и явно даю согласие (руководство MHLW, Q3-6 — явное согласие).',
    zh: '我已阅读并明确同意个人信息的使用目的（厚生劳动省指南 Q3-6・明确选择同意）。',
    vi: 'Tôi đã đọc và đồng ý rõ ràng với Mục đích sử dụng thông tin cá nhân (Hướng dẫn của Bộ Y tế, Lao động và Phúc lợi Q3-6 — đồng ý rõ ràng).',
    ne: 'मैले व्यक्तिगत जानकारी प्रयोगको उद्देश्य पढेँ र स्पष्ट रूपमा सहमति दिन्छु (MHLW निर्देशिका Q3-6 — स्पष्ट सहमति)।',
  },
  thirdPartySharingConsentGranted: {
    ja: '採用と在留資格の準備のため、書類パスポートの内容を採用企業と、その企業が指定する行政書士・登録支援機関に提供することに同意します（個人情報保護法第27条）。',
    uz: "Ishga olish va viza tayyorgarligi uchun Hujjatlar pasportim ma'lumotlarini ish beruvchi kompaniya hamda u tayinlagan gyoseishoshi / ro'yxatdan o'tgan yordam tashkilotiga berishga roziman (APPI 27-modda).",
    en: 'I consent to sharing my Document Passport data with the hiring company and its designated Gyoseishoshi / Registered Support Organization for recruitment and visa preparation (APPI Art. 27).',
    ru: 'Я согласен(на) передать данные моего Паспорта документов нанимающей компании и назначенному ею гёсэйсёси / зарегистрированной организации поддержки для найма и подготовки визы (APPI, ст. 27).',
    zh: '为了录用和签证准备，我同意将我的资料护照内容提供给录用企业及其指定的行政书士 / 登录支援机构（《个人信息保护法》第27条）。',
    vi: 'Tôi đồng ý chia sẻ dữ liệu Hộ chiếu hồ sơ với công ty tuyển dụng và Gyoseishoshi / Tổ chức hỗ trợ đăng ký do công ty chỉ định để tuyển dụng và chuẩn bị visa (Luật APPI Điều 27).',
    ne: 'भर्ना र भिसा तयारीका लागि मेरो कागजात राहदानीको विवरण भर्ना गर्ने कम्पनी र उसले तोकेको ग्योसेइशोशी / दर्ता गरिएको सहायता संस्थालाई दिन म सहमत छु (APPI धारा २७)।',
  },
  noMyNumberConfirmed: {
    ja: 'アップロードする書類に個人番号（マイナンバー）が含まれていないことを確認しました。',
    uz: "Yuklaydigan hujjatlarimning hech birida shaxsiy My Number (個人番号) yo'qligini tasdiqlayman.",
    en: 'I confirm that none of my uploaded documents contain an individual My Number (個人番号).',
    ru: 'Подтверждаю, что ни в одном из загружаемых мной документов нет личного номера My Number (個人番号).',
    zh: '我确认上传的文件中均不含个人编号（My Number，個人番号）。',
    vi: 'Tôi xác nhận không giấy tờ nào tôi tải lên có chứa mã số cá nhân My Number (個人番号).',
    ne: 'मैले अपलोड गर्ने कुनै पनि कागजातमा व्यक्तिगत My Number (個人番号) छैन भनी पुष्टि गर्छु।',
  },
};

export interface Disclosure {
  title: string;
  items: string[];
  operator: string;
  link: string;
}

/** Recruitment-information disclosures (Employment Security Act Art. 43-6), one block per language. */
export const PUBLIC_DISCLOSURES: Record<string, Disclosure> = {
  ja: {
    title: '募集情報等提供事業者としての表示（職業安定法第43条の6）',
    items: [
      '求人は新しい順に表示され、絞り込みはあなたが選んだ条件だけで行われます。',
      '求職者の方から料金をいただくことは一切ありません。',
      '個人情報は求職と応募のためにだけ使い、応募またはあなたの同意があるときに限り企業へ提供します。',
    ],
    operator: '運営者：Zelvo',
    link: 'お問い合わせ・苦情の窓口',
  },
  uz: {
    title: "Ish haqidagi ma'lumot beruvchi sifatida oshkor qilinadigan ma'lumotlar (Bandlik xavfsizligi to'g'risidagi qonun, 43-6-modda)",
    items: [
      "Vakansiyalar eng yangisidan boshlab ko'rsatiladi va faqat siz tanlagan shartlar bo'yicha saralanadi.",
      "Ish izlovchilardan hech qanday to'lov olinmaydi.",
      "Shaxsiy ma'lumotlaringiz faqat ish qidirish va ariza uchun ishlatiladi va kompaniyaga faqat ariza topshirganingizda yoki roziligingiz bilan beriladi.",
    ],
    operator: 'Operator: Zelvo',
    link: "Murojaat va shikoyatlar bo'limi",
  },
  en: {
    title: 'Disclosures as a recruitment-information provider (Employment Security Act Art. 43-6)',
    items: [
      'Jobs are shown newest first and narrowed only by the conditions you choose.',
      'Job seekers never pay any fee.',
      'Your personal information is used only for job search and applications, and goes to a company only when you apply or consent.',
    ],
    operator: 'Operator: Zelvo',
    link: 'Contact and complaints',
  },
  ru: {
    title: 'Раскрытие информации как поставщика сведений о вакансиях (Закон о стабильности занятости, ст. 43-6)',
    items: [
      'Вакансии показываются от новых к старым и отбираются только по выбранным вами условиям.',
      'С соискателей не берётся никакая плата.',
      'Ваши персональные данные используются только для поиска работы и откликов и передаются компании лишь при отклике или с вашего согласия.',
    ],
    operator: 'Оператор: Zelvo',
    link: 'Обращения и жалобы',
  },
  zh: {
    title: '作为招聘信息提供者的公示（《职业安定法》第43条之6）',
    items: [
      '职位按发布时间由新到旧显示，只按您选择的条件筛选。',
      '求职者无需支付任何费用。',
      '您的个人信息只用于求职和应聘，只有在您应聘或同意时才会提供给企业。',
    ],
    operator: '运营者：Zelvo',
    link: '咨询与投诉窗口',
  },
  vi: {
    title: 'Thông tin công khai của đơn vị cung cấp thông tin tuyển dụng (Luật Ổn định việc làm Điều 43-6)',
    items: [
      'Việc làm được hiển thị từ mới nhất và chỉ được lọc theo điều kiện bạn chọn.',
      'Người tìm việc không phải trả bất kỳ khoản phí nào.',
      'Thông tin cá nhân của bạn chỉ dùng để tìm việc và ứng tuyển, và chỉ được cung cấp cho công ty khi bạn ứng tuyển hoặc đồng ý.',
    ],
    operator: 'Đơn vị vận hành: Zelvo',
    link: 'Liên hệ và khiếu nại',
  },
  ne: {
    title: 'भर्ना जानकारी प्रदायकका रूपमा खुलासा (रोजगार सुरक्षा ऐन धारा ४३-६)',
    items: [
      'जागिरहरू नयाँदेखि पुरानो क्रममा देखाइन्छन् र तपाईंले छानेका सर्तअनुसार मात्र छानिन्छन्।',
      'जागिर खोज्नेसँग कुनै शुल्क लिइँदैन।',
      'तपाईंको व्यक्तिगत जानकारी जागिर खोज र आवेदनका लागि मात्र प्रयोग हुन्छ, र तपाईंले आवेदन दिँदा वा सहमति दिँदा मात्र कम्पनीलाई दिइन्छ।',
    ],
    operator: 'सञ्चालक: Zelvo',
    link: 'सम्पर्क र गुनासो',
  },
};

/** The factual sheet's own statement of what it is and is not. */
export const SHEET_DISCLAIMER: InlineTexts = {
  ja: 'このシートは入力された事実を法令上の基準と機械的に並べて表示するだけで、選考や在留資格・免許の可否を保証するものではありません。最終判断は都道府県公安委員会と出入国在留管理庁が行います。',
  uz: "Bu varaq kiritilgan faktlarni qonuniy talablar yoniga qo'yadi, xolos. U tanlov ham, viza yoki guvohnoma kafolati ham emas; yakuniy qarorni prefektura jamoat xavfsizligi komissiyasi va Immigratsiya xizmati agentligi qabul qiladi.",
  en: 'This sheet only places the entered facts beside the statutory benchmarks. It is not a screening and does not guarantee a visa or a license; the final decisions rest with the prefectural public safety commissions and the Immigration Services Agency.',
  ru: 'Этот лист лишь ставит введённые факты рядом с требованиями закона. Это не отбор и не гарантия визы или прав; окончательные решения принимают префектурные комиссии общественной безопасности и Агентство иммиграционной службы.',
  zh: '本表只是将填写的事实与法定标准机械地并列显示，不是选拔，也不保证能取得签证或驾照；最终决定由各都道府县公安委员会和出入国在留管理厅作出。',
  vi: 'Bảng này chỉ đặt các dữ kiện đã nhập cạnh tiêu chuẩn pháp luật. Đây không phải là sàng lọc và không bảo đảm visa hay bằng lái; quyết định cuối cùng thuộc về Ủy ban An toàn công cộng tỉnh và Cục Quản lý xuất nhập cảnh.',
  ne: 'यो पानाले भरिएका तथ्यलाई कानुनी मापदण्डसँग मात्र राख्छ। यो छनोट होइन र भिसा वा लाइसेन्सको ग्यारेन्टी पनि होइन; अन्तिम निर्णय प्रिफेक्चर सार्वजनिक सुरक्षा आयोग र अध्यागमन सेवा एजेन्सीले गर्छन्।',
};
