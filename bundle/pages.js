// Public pages in seven languages: each page carries one <article data-lang> per language and shows the one
// the reader asked for. The app links here with ?lang=<code>; a visitor who came on their own gets the
// language the app stored on this device, else their browser's, else Japanese. Without scripts every
// language stays visible, one after the other.
(function () {
  'use strict';
  var CODES = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'];
  var NAMES = { ja: '日本語', uz: "O'zbekcha", en: 'English', ru: 'Русский', zh: '中文', vi: 'Tiếng Việt', ne: 'नेपाली' };
  var FOOTER = {
    ja: { guide: '使い方ガイド', terms: '利用規約', privacy: 'プライバシーポリシー', tokushoho: '特定商取引法に基づく表記', support: 'サポート', 'delete-account': 'アカウント削除', nav: '言語' },
    uz: { guide: "Qo'llanma", terms: 'Foydalanish shartlari', privacy: 'Maxfiylik siyosati', tokushoho: 'Tijorat qonuni bo\'yicha ma\'lumot (yaponcha)', support: "Yordam", 'delete-account': "Hisobni o'chirish", nav: 'Til' },
    en: { guide: 'Guide', terms: 'Terms of use', privacy: 'Privacy policy', tokushoho: 'Commercial disclosure (Japanese)', support: 'Support', 'delete-account': 'Delete account', nav: 'Language' },
    ru: { guide: 'Руководство', terms: 'Условия использования', privacy: 'Политика конфиденциальности', tokushoho: 'Сведения о продавце (на японском)', support: 'Поддержка', 'delete-account': 'Удаление аккаунта', nav: 'Язык' },
    zh: { guide: '使用指南', terms: '使用条款', privacy: '隐私政策', tokushoho: '特定商业交易法标示（日文）', support: '客服支持', 'delete-account': '删除账户', nav: '语言' },
    vi: { guide: 'Hướng dẫn', terms: 'Điều khoản sử dụng', privacy: 'Chính sách quyền riêng tư', tokushoho: 'Thông tin theo Luật giao dịch thương mại (tiếng Nhật)', support: 'Hỗ trợ', 'delete-account': 'Xóa tài khoản', nav: 'Ngôn ngữ' },
    ne: { guide: 'प्रयोग निर्देशिका', terms: 'प्रयोगका सर्तहरू', privacy: 'गोपनीयता नीति', tokushoho: 'व्यापारिक कारोबार सूचना (जापानीमा)', support: 'सहायता', 'delete-account': 'खाता मेटाउने', nav: 'भाषा' },
  };

  function known(code) {
    code = String(code || '').toLowerCase().split(/[-_]/)[0];
    return CODES.indexOf(code) >= 0 ? code : null;
  }

  function stored() {
    try { return localStorage.getItem('zelvo_lang'); } catch (e) { return null; }
  }

  function chosen() {
    var asked = known(new URLSearchParams(location.search).get('lang'));
    if (asked) return asked;
    var fromApp = known(stored());
    if (fromApp) return fromApp;
    var langs = navigator.languages || [navigator.language];
    for (var i = 0; i < langs.length; i++) if (known(langs[i])) return known(langs[i]);
    return 'ja';
  }

  function linkFor(code) {
    var url = new URL(location.href);
    url.searchParams.set('lang', code);
    return url.pathname + url.search + url.hash;
  }

  function show(lang) {
    var articles = document.querySelectorAll('article[data-lang]');
    if (!articles.length) return;
    var found = null;
    articles.forEach(function (a) { if (a.getAttribute('data-lang') === lang) found = a; });
    if (!found) { lang = 'ja'; found = articles[0]; }
    articles.forEach(function (a) { a.hidden = a !== found; });
    document.documentElement.lang = lang;
    if (found.getAttribute('data-title')) document.title = found.getAttribute('data-title') + ' — Zelvo';

    var nav = document.querySelector('nav.langs');
    if (nav) {
      nav.setAttribute('aria-label', FOOTER[lang].nav);
      nav.innerHTML = '';
      CODES.forEach(function (code) {
        var a = document.createElement('a');
        a.href = linkFor(code);
        a.lang = code;
        a.textContent = NAMES[code];
        if (code === lang) a.setAttribute('aria-current', 'true');
        nav.appendChild(a);
      });
    }
    document.querySelectorAll('footer.site a[data-page]').forEach(function (a) {
      var page = a.getAttribute('data-page');
      if (FOOTER[lang][page]) a.textContent = FOOTER[lang][page];
      var url = new URL(a.getAttribute('href'), location.href);
      url.searchParams.set('lang', lang);
      a.setAttribute('href', url.pathname + url.search);
    });
  }

  function start() { show(chosen()); }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
})();
