// Banner texts of the request incidents, one per UI language. "{{status}}" is replaced by the HTTP status.
import type { LocalizedText } from './uiLanguage';

export const INCIDENT_TEXTS: Record<string, LocalizedText> = {
  AUTH_DUPLICATE_EMAIL: {
    ja: 'このメールアドレスは既に登録されています。メール編集のロックを解除しました。ログイン画面へ1タップで移動できます。',
    uz: 'Bu elektron pochta allaqachon ro‘yxatdan o‘tgan. Pochta maydoni tahrirlash uchun ochildi, yoki to‘g‘ridan-to‘g‘ri Kirish sahifasiga o‘tishingiz mumkin.',
    en: 'This email is already registered. Email input has been unlocked, or you can switch directly to Sign In.',
    ru: 'Этот адрес электронной почты уже зарегистрирован. Поле e-mail снова можно изменить, или вы можете сразу перейти ко входу.',
    zh: '该邮箱已注册。邮箱输入框已解锁，您也可以直接切换到登录。',
    vi: 'Email này đã được đăng ký. Ô nhập email đã được mở khóa, hoặc bạn có thể chuyển thẳng sang Đăng nhập.',
    ne: 'यो इमेल पहिले नै दर्ता भइसकेको छ। इमेल फिल्ड सम्पादनका लागि खोलिएको छ, वा तपाईं सिधै साइन इनमा जान सक्नुहुन्छ।',
  },
  AUTH_ROLE_MISMATCH: {
    ja: '選択したロール（ドライバー／企業）が登録アカウントの種別と異なります。ロールを切り替えてログインしてください。',
    uz: 'Tanlangan rol (Haydovchi yoki Kompaniya) bu akkauntga mos kelmaydi. Kirish uchun rolni almashtiring.',
    en: 'Selected role (Driver vs Company) does not match this account. Please switch role to sign in.',
    ru: 'Выбранная роль (водитель или компания) не совпадает с типом этого аккаунта. Смените роль, чтобы войти.',
    zh: '所选角色（司机／企业）与该账户类型不符。请切换角色后登录。',
    vi: 'Vai trò đã chọn (Tài xế hay Công ty) không khớp với tài khoản này. Vui lòng đổi vai trò để đăng nhập.',
    ne: 'छानिएको भूमिका (चालक वा कम्पनी) यो खातासँग मेल खाँदैन। साइन इन गर्न भूमिका बदल्नुहोस्।',
  },
  API_RATE_LIMITED: {
    ja: '短時間にリクエストが集中しました。少し待ってから再度お試しください。',
    uz: 'Qisqa vaqtda ko‘p so‘rov yuborildi. Biroz kutib qayta urinib ko‘ring.',
    en: 'Too many requests in a short period. Please wait a moment and try again.',
    ru: 'Слишком много запросов за короткое время. Подождите немного и попробуйте снова.',
    zh: '短时间内请求过多。请稍候再试。',
    vi: 'Có quá nhiều yêu cầu trong thời gian ngắn. Vui lòng đợi một lát rồi thử lại.',
    ne: 'छोटो समयमा धेरै अनुरोधहरू पठाइए। कृपया केही बेर पर्खेर फेरि प्रयास गर्नुहोस्।',
  },
  API_PAYLOAD_TOO_LARGE: {
    ja: '添付画像またはデータのサイズが大きすぎます。小さい画像でお試しください。',
    uz: 'Yuklangan rasm yoki ma’lumot hajmi juda katta. Kichikroq fayl bilan urinib ko‘ring.',
    en: 'Uploaded image or payload is too large. Please try a smaller file.',
    ru: 'Загруженное изображение или данные слишком велики. Попробуйте файл поменьше.',
    zh: '上传的图片或数据过大。请尝试较小的文件。',
    vi: 'Hình ảnh hoặc dữ liệu tải lên quá lớn. Vui lòng thử tệp nhỏ hơn.',
    ne: 'अपलोड गरिएको तस्बिर वा डाटा धेरै ठूलो छ। कृपया सानो फाइल प्रयास गर्नुहोस्।',
  },
  API_NETWORK_UNREACHABLE: {
    ja: 'サーバーへの通信に失敗しました（パスワード誤りではありません）。回線またはローカル接続を確認してください。',
    uz: 'Server bilan bog‘lanib bo‘lmadi (bu parol xatosi emas). Internet aloqangizni tekshiring.',
    en: 'Could not reach the server (not a password error). Please check your network connection.',
    ru: 'Не удалось связаться с сервером (это не ошибка пароля). Проверьте подключение к сети.',
    zh: '无法连接服务器（并非密码错误）。请检查网络连接。',
    vi: 'Không thể kết nối tới máy chủ (không phải lỗi mật khẩu). Vui lòng kiểm tra kết nối mạng.',
    ne: 'सर्भरसम्म पुग्न सकिएन (यो पासवर्ड त्रुटि होइन)। कृपया आफ्नो नेटवर्क जडान जाँच गर्नुहोस्।',
  },
  API_SERVER: {
    ja: 'サーバーが一時的に混雑しています（HTTP {{status}}）。入力内容は保持されています。',
    uz: 'Server vaqtincha band (HTTP {{status}}). Kiritgan ma’lumotlaringiz saqlab qolindi.',
    en: 'Server is temporarily busy (HTTP {{status}}). Your entered data has been preserved.',
    ru: 'Сервер временно перегружен (HTTP {{status}}). Введённые данные сохранены.',
    zh: '服务器暂时繁忙（HTTP {{status}}）。您输入的内容已保留。',
    vi: 'Máy chủ đang tạm thời quá tải (HTTP {{status}}). Dữ liệu bạn đã nhập vẫn được giữ nguyên.',
    ne: 'सर्भर अस्थायी रूपमा व्यस्त छ (HTTP {{status}})। तपाईंले भरेको विवरण सुरक्षित राखिएको छ।',
  },
};
