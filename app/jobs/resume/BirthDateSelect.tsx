// The birth date as day, month and year selectors: foreign drivers write dates in different orders, and
// three pickers leave no doubt which number is which.
import { useT } from '../../i18n';

const pad = (n: number) => String(n).padStart(2, '0');

function parts(value: string): [string, string, string] {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(value);
  return m ? [m[3], m[2], m[1]] : ['', '', ''];
}

export function BirthDateSelect({ value, onChange, thisYear }: { value: string; onChange: (iso: string) => void; thisYear: number }) {
  const { t } = useT();
  const [day, month, year] = parts(value);
  const years = Array.from({ length: 100 - 15 }, (_, i) => thisYear - 16 - i);
  const set = (d: string, m: string, y: string) => {
    if (!d || !m || !y) return onChange(d || m || y ? value : '');
    // A day past the month's end (31 February) becomes the month's last day rather than an invalid date.
    const last = new Date(Date.UTC(Number(y), Number(m), 0)).getUTCDate();
    onChange(`${y}-${m}-${pad(Math.min(Number(d), last))}`);
  };
  return (
    <div className="rb-birth" role="group" aria-label={t('rbBirthDate', '生年月日')}>
      <select aria-label={t('rbDay', '日')} value={day} onChange={(e) => set(e.target.value, month || '01', year || String(thisYear - 30))}>
        <option value="">{t('rbDay', '日')}</option>
        {Array.from({ length: 31 }, (_, i) => <option key={i} value={pad(i + 1)}>{i + 1}</option>)}
      </select>
      <select aria-label={t('rbMonth', '月')} value={month} onChange={(e) => set(day || '01', e.target.value, year || String(thisYear - 30))}>
        <option value="">{t('rbMonth', '月')}</option>
        {Array.from({ length: 12 }, (_, i) => <option key={i} value={pad(i + 1)}>{i + 1}</option>)}
      </select>
      <select aria-label={t('rbYear', '年')} value={year} onChange={(e) => set(day || '01', month || '01', e.target.value)}>
        <option value="">{t('rbYear', '年')}</option>
        {years.map((y) => <option key={y} value={String(y)}>{y}</option>)}
      </select>
    </div>
  );
}
