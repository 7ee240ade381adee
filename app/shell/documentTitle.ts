import { tableText } from '../i18n/tableText';
import type { Tab } from './roles';

// Outside home the titles are bilingual so a shared tab reads right for both the driver and the employer.
const FIXED_TITLES: Record<Exclude<Tab, 'home'>, string> = {
  jobs: 'Zelvo 求人 | Driver Jobs',
  academy: 'Zelvo 教習所 | Driving Schools',
  service: 'Zelvo サービス | Vehicle Services',
  profile: 'Zelvo マイページ | My Page',
};

export function documentTitle(tab: Tab, lang: string): string {
  return tab === 'home' ? tableText(lang, 'documentTitleHome') : FIXED_TITLES[tab];
}
