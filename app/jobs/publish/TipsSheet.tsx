import { AppSheet } from '../../ui/AppSheet';
import { useT } from '../../i18n';

const TIPS = [
  { key: 'adTip1', def: '給与は「月給〇〇円〜〇〇円」のように幅で書くと、検索で見つかりやすくなります。' },
  { key: 'adTip2', def: '必要な免許と、取得支援の有無をはっきり書きましょう。' },
  { key: 'adTip3', def: '外国人を採用する場合は、寮・ビザ支援・日本語の必要レベルを書くと応募が増えます。' },
  { key: 'adTip4', def: '特定技能で採用する場合は、受け入れる在留区分（国内・海外）を選んでください。' },
];

/** Posting advice for regular and foreign hiring. */
export function TipsSheet({ open, onClose }: { open: boolean; onClose: () => void }) {
  const { t } = useT();
  return (
    <AppSheet open={open} onClose={onClose} title={t('adTipsTitle', '求人掲載のコツ')}>
      <ul data-sheet="ad-tips">{TIPS.map((tip) => <li key={tip.key}>{t(tip.key, tip.def)}</li>)}</ul>
    </AppSheet>
  );
}
