// The facts of a job (coded values through the tables), the statutory working-conditions disclosures,
// and for international jobs what a skilled-worker applicant needs.
import { useT } from '../../i18n';
import { localizeLine, localizeStation } from '../places';
import { codeValueKey, HIDDEN_FACT_VALUES } from './detailRules';
import type { JobListing } from '../types';
import type { ListingTranslation } from './useListingTranslation';

function safe(fn: () => string, fallback: string): string {
  try {
    return fn() || fallback;
  } catch {
    return fallback;
  }
}

/** Label and value pairs as a definition list. */
function FactList({ rows }: { rows: [string, string][] }) {
  return (
    <dl>
      {rows.map(([label, value]) => (
        <div key={label} className="jd-fact">
          <dt>{label}</dt>
          <dd>{value}</dd>
        </div>
      ))}
    </dl>
  );
}

export function JobFacts({ job, translation }: { job: JobListing; translation: ListingTranslation | null }) {
  const { t, lang } = useT();
  const code = (value: string) => (value ? t(codeValueKey(value), value) : t('notProvided', '未入力'));
  const salaryText = translation?.salary || job.salary;
  const salary = salaryText
    ? salaryText.replace(/\s*\/\s*oyiga\s*$/i, ` / ${t('perMonth', '月')}`)
    : t('notProvided', '未入力');
  const licenses = job.licenses.length ? job.licenses : job.license ? [job.license] : [];
  const station = job.nearestStation
    ? [
        job.trainLine ? (lang === 'ja' ? job.trainLine : safe(() => localizeLine(job.trainLine, lang), job.trainLine)) : '',
        lang === 'ja' ? job.nearestStation : safe(() => localizeStation(job.nearestStation, lang), job.nearestStation),
      ].filter(Boolean).join(' ')
    : '';

  const facts: [string, string][] = [
    [t('jdSalary', '給与'), salary],
    [t('jdHours', '勤務時間帯'), code(job.hours)],
    [t('jdDayOff', '休日'), code(job.dayOff)],
  ];
  if (job.bonus && !HIDDEN_FACT_VALUES.has(job.bonus)) facts.push([t('jdBonus', '賞与・手当'), code(job.bonus)]);
  facts.push([t('jdInsurance', '保険'), code(job.insurance)]);
  if (job.foreigners && !HIDDEN_FACT_VALUES.has(job.foreigners)) facts.push([t('jdForeigners', '外国人の受け入れ'), code(job.foreigners)]);
  if (job.housing && !HIDDEN_FACT_VALUES.has(job.housing)) facts.push([t('jdHousing', '住居'), code(job.housing)]);
  if (licenses.length) facts.push([t('jdLicenses', '必要な免許'), licenses.map((l) => t(codeValueKey(l), l)).join(' / ')]);
  if (station || job.walkTime || job.carCommuteOk) {
    const parts = [station, job.walkTime ? t('feedWalkMinutes', '徒歩{{minutes}}分', { minutes: job.walkTime }) : '', job.carCommuteOk ? t('jdCarCommute', '車通勤可') : ''];
    facts.push([t('jdStation', '最寄り駅'), parts.filter(Boolean).join(' · ')]);
  }

  const disclosures: [string, string][] = ([
    [t('jdWorkplaceScope', '就業場所の変更の範囲'), translation?.workplaceScope || job.workplaceScopeOfChange],
    [t('jdDutiesScope', '業務内容の変更の範囲'), translation?.dutiesScope || job.dutiesScopeOfChange],
    [t('jdRenewalLimit', '契約期間・更新上限'), translation?.renewalLimit || job.renewalLimitText],
    [t('jdFixedOvertime', '固定残業代の明示'), job.fixedOvertimeDisclosure],
    [t('jdPassiveSmoking', '受動喫煙防止措置'), job.passiveSmokingMeasure],
    [t('jdWorkHours', '勤務時間・休憩'), job.workHours],
  ] as [string, string][]).filter(([, value]) => value && value.trim());

  return (
    <>
      <section className="jd-card jd-facts" aria-label={t('jdFactsTitle', '募集要項')}>
        <h3>{t('jdFactsTitle', '募集要項')}</h3>
        <FactList rows={facts} />
      </section>
      {disclosures.length > 0 && (
        <section className="jd-card jd-disclosures" data-section="disclosures">
          <h3>{t('jdDisclosuresTitle', '就業条件・変更の範囲の明示')}</h3>
          <FactList rows={disclosures} />
        </section>
      )}
      {job.isInternational && (
        <section className="jd-card jd-ssw" data-section="ssw">
          <h3>{t('sswRequirementsTitle', '特定技能（自動車運送業）での応募条件')}</h3>
          <ul>
            <li>{t('sswLanguageReq', '日本語：日本語能力試験N4以上、またはJFT-Basic合格')}</li>
            <li>{t('sswSkillsReq', '技能：自動車運送業分野の特定技能評価試験に合格し、日本の運転免許を取得できること')}</li>
            <li>{t('sswSupportOrgReq', '支援：入国後は登録支援機関が生活と仕事をサポートします')}</li>
          </ul>
        </section>
      )}
    </>
  );
}
