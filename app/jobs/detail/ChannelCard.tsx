// How the job reaches the driver: through a licensed placement agency, or straight from the employer
// (with the agency-welcome badge and the hiring tracks the employer accepts).
import { useT } from '../../i18n';
import { agencyLanguages, feeCapText, isAgencyListing } from './detailRules';
import type { JobListing } from '../types';

const TRACKS = ['TRACK_C_JP_READY', 'TRACK_B_IN_JP_CONVERT', 'TRACK_A_OVERSEAS_SSW'] as const;

export function ChannelCard({ job, showFeeCap }: { job: JobListing; showFeeCap: boolean }) {
  const { t } = useT();
  if (isAgencyListing(job)) {
    const disclosure = job.agencyDisclosure ?? {};
    const permit = typeof disclosure.mhlwPermitNumber === 'string' ? disclosure.mhlwPermitNumber.trim() : '';
    const name = typeof disclosure.agencyName === 'string' ? disclosure.agencyName : typeof job.agencyName === 'string' ? job.agencyName : '';
    const languages = agencyLanguages(job.agencyDisclosure);
    return (
      <section className="jd-card jd-channel agency" data-channel="agency">
        <p className="jd-channel-title">🏛️ {t('jdAgencyChannel', '厚生労働大臣許可・有料職業紹介案件')}{permit ? `（${permit}）` : ''}</p>
        {name && <p className="jd-channel-name">{name}</p>}
        <p>{t('jdAgencyDirectHire', '採用は求人企業との直接雇用です。求職者の費用負担は一切ありません（¥0）。')}</p>
        {languages && <p className="jd-muted">{t('jdAgencyLanguages', '相談できる言語：{{languages}}', { languages })}</p>}
      </section>
    );
  }
  const cap = showFeeCap ? feeCapText(job) : '';
  const tracks = TRACKS.filter((track) => job.allowedTracks.includes(track));
  return (
    <section className="jd-card jd-channel" data-channel="direct">
      <p>{t('jdDirectHire', '求人企業による直接採用です。応募から採用まで費用は無料（¥0）です。')}</p>
      <div className="job-tags">
        {job.acceptsAgencyPitches && (
          <span className="job-tag agency-welcome">
            {t('feedAgencyWelcome', '人材紹介歓迎')}
            {cap ? ` · ${t('jdFeeCap', '紹介手数料の上限：{{cap}}', { cap })}` : ''}
          </span>
        )}
        {tracks.map((track) => (
          <span key={track} className="job-tag track" data-track={track}>{t(`jdTrack_${track}`)}</span>
        ))}
      </div>
    </section>
  );
}
