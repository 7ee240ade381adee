import { pickText } from '../i18n/pick';
import type { Tab } from './roles';

const HOME_TITLE = {
  ja: 'Zelvo — 日本で働くドライバーの求人と学び',
  en: 'Zelvo — Driver jobs and learning in Japan',
  ru: 'Zelvo — работа и обучение для водителей в Японии',
  vi: 'Zelvo — Việc làm và học tập cho tài xế tại Nhật',
  zh: 'Zelvo — 在日司机的工作与学习',
  ne: 'Zelvo — जापानमा चालकहरूका लागि काम र सिकाइ',
  uz: "Zelvo — Yaponiyada haydovchilar uchun ish va ta'lim",
};

// Outside home the titles are bilingual so a shared tab reads right for both the driver and the employer.
const FIXED_TITLES: Record<Exclude<Tab, 'home'>, string> = {
  jobs: 'Zelvo 求人 | Driver Jobs',
  academy: 'Zelvo 教習所 | Driving Schools',
  service: 'Zelvo サービス | Vehicle Services',
  profile: 'Zelvo マイページ | My Page',
};

export function documentTitle(tab: Tab, lang: string): string {
  return tab === 'home' ? pickText(lang, HOME_TITLE) : FIXED_TITLES[tab];
}
