import { useState, type ReactNode } from 'react';
import {
  ArrowUpRight, BadgeCheck, BookOpenText, BriefcaseBusiness, Camera, ClipboardList, FileText, Globe2, GraduationCap, Languages, Map,
  Megaphone, Mic, Music, Phone, Send, ShieldAlert, ShieldQuestion, Sparkles, UserCog, Users, Video, Wrench, type LucideIcon,
} from 'lucide-react';
import { useT } from '../../i18n';
import { useShell } from '../ShellContext';
import { announcementText, isFlagOn, isVoiceEnabled } from '../../api/remoteContent';
import { displayName } from '../../shared/guestProfile';
import { HeroCarousel, useHeroSlides } from './HeroCarousel';
import { homeCounts } from './homeCounts';
import { NextInterview } from '../../jobs/applications/manage/NextInterview';
import { useApplications } from '../../jobs/applications';
import { useAuth } from '../../session';

function Card({ icon: Icon, title, desc, onClick, tone, children, id }: {
  icon: LucideIcon; title: string; desc?: string; onClick?: () => void; tone: string; children?: ReactNode; id: string;
}) {
  const body = (
    <>
      <span className={`card__icon card__icon--${tone}`}><Icon size={22} aria-hidden="true" /></span>
      <span className="card__title">{title}</span>
      {desc && <span className="card__desc">{desc}</span>}
      {children}
    </>
  );
  return onClick ? (
    <button type="button" className="card card--button" data-card={id} onClick={onClick}>{body}</button>
  ) : (
    <div className="card" data-card={id}>{body}</div>
  );
}

type VerificationStatus = 'none' | 'pending' | 'verified' | 'rejected';

const VERIFICATION_TEXT: Record<VerificationStatus, { key: string; def: string; icon: LucideIcon }> = {
  verified: { key: 'homeVerifyVerified', def: '認証済みです。掲載した求人に認証バッジが表示されます。', icon: BadgeCheck },
  pending: { key: 'homeVerifyPending', def: '審査中です。お送りいただいた情報を確認しています。', icon: ShieldQuestion },
  rejected: { key: 'homeVerifyRejected', def: '認証されませんでした。会社情報を確認して、もう一度申請してください。', icon: ShieldAlert },
  none: { key: 'homeVerifyNone', def: 'まだ認証されていません。認証済みの求人にはバッジが付き、ドライバーに信頼されやすくなります。', icon: ShieldQuestion },
};

function verificationStatusOf(fromServer: unknown, fromProfile: unknown): VerificationStatus {
  for (const value of [fromServer, fromProfile]) {
    if (value === 'verified' || value === 'pending' || value === 'rejected' || value === 'none') return value;
  }
  return 'none';
}

/** A company's or agency's standing first: drivers look for the verified badge before they apply. */
function VerificationCard({ status, agency, onOpen }: { status: VerificationStatus; agency: boolean; onOpen: () => void }) {
  const { t } = useT();
  const text = VERIFICATION_TEXT[status];
  const Icon = text.icon;
  return (
    <section className={`verify-card verify-card--${status}`} data-card="verification" data-verification={status}>
      <span className="card__icon card__icon--teal"><Icon size={22} aria-hidden="true" /></span>
      <span className="verify-card__body">
        <h2 className="card__title">{agency ? t('homeVerifyTitleAgency', '紹介事業者の認証') : t('homeVerifyTitleCompany', '企業認証')}</h2>
        <span className="card__desc">{t(text.key, text.def)}</span>
      </span>
      {status !== 'verified' && (
        <button type="button" className="btn btn--small" onClick={onOpen}>{t('homeVerifyAction', '会社情報')}</button>
      )}
    </section>
  );
}

/** The home tab: announcement, highlights, and a card for every way into the app. */
export function HomeDashboard() {
  const { t, lang } = useT();
  const shell = useShell();
  const { remoteContent: rc, userRole, profileData } = shell;
  const jobsOn = isFlagOn(rc, 'jobs');
  const academyOn = isFlagOn(rc, 'academy');
  const companyType = (profileData as { companyType?: string }).companyType;
  const [meetCode, setMeetCode] = useState('');

  const openSub = (id: string) => shell.setProfileActivePage(id, 'home');
    const slides = useHeroSlides(
    { referral: () => openSub('my_shoukai'), service: () => shell.setActiveTab('service'), jobs: () => shell.setActiveTab('jobs') },
    jobsOn && userRole !== 'company' && userRole !== 'agency',
  );
  const announcement = announcementText(rc?.announcement ?? null, lang);
  const link = rc?.announcement?.link ?? '';
  const safeLink = link.startsWith('https://') ? link : '';
  const name = displayName(profileData);
  const intlOn = userRole === 'company' && companyType === 'driving_school' ? academyOn : jobsOn;
  const { user } = useAuth();
  const { jobApplications, schoolApplications } = useApplications();
  const counts = homeCounts(userRole, jobApplications, schoolApplications);
  // Companies and agencies come here to run their side of the market: no driver-only cards for them.
  const business = userRole === 'company' || userRole === 'agency';
  const verification = verificationStatusOf(user?.verification?.status, (profileData as { verificationStatus?: unknown }).verificationStatus);

  return (
    <div className="home" data-screen="home">
      {announcement && (safeLink ? (
        <a className="announcement" href={safeLink} target="_blank" rel="noopener noreferrer" data-announcement="link">
          <span aria-hidden="true">📣</span> <span className="announcement__text">{announcement}</span> <span aria-hidden="true">↗</span>
        </a>
      ) : (
        <div className="announcement" role="status" data-announcement="text">
          <span aria-hidden="true">📣</span> <span className="announcement__text">{announcement}</span>
        </div>
      ))}

      <h1 className="home__greeting">
        {name ? t('homeGreeting', 'こんにちは、{{name}}さん', { name }) : t('homeGreetingGuest', 'ようこそ、Zelvoへ')}
      </h1>

      <HeroCarousel slides={slides} />

      {isVoiceEnabled(rc) && (
        <Card id="assistant" icon={Sparkles} tone="violet" title={t('bentoAssistantTitle', 'AIアシスタント')}
          desc={t('bentoAssistantDesc', '仕事・ビザ・日本語のことを、声やチャットで質問できます。')}
          onClick={() => shell.openComingSoon('assistant')} />
      )}

      {business && <VerificationCard status={verification} agency={userRole === 'agency'} onOpen={() => openSub('personalInfo')} />}

      {!business && (
        <div className="card-row card-row--three">
          {jobsOn && <Card id="jobs" icon={BriefcaseBusiness} tone="blue" title={t('bentoJobsTitle', '求人')} desc={t('bentoJobsDesc', 'ドライバーの仕事を探す')} onClick={() => shell.setActiveTab('jobs')} />}
          {academyOn && <Card id="academy" icon={GraduationCap} tone="green" title={t('bentoAcademyTitle', '教習所')} desc={t('bentoAcademyDesc', '日本の免許を取る')} onClick={() => shell.setActiveTab('academy')} />}
          <Card id="service" icon={Wrench} tone="orange" title={t('bentoServiceTitle', 'サービス')} desc={t('bentoServiceDesc', '車検・整備・修理')} onClick={() => shell.setActiveTab('service')} />
        </div>
      )}

      {intlOn && !business && (
        <Card id="international" icon={Globe2} tone="teal" title={t('bentoIntlTitle', '海外から応募できる求人')}
          desc={t('bentoIntlDesc', '特定技能ビザで日本のドライバーを目指す方へ')} onClick={shell.openInternationalJobs} />
      )}

      <div className="card-row">
        {userRole === 'agency' ? (
          <>
            <Card id="agency_pool" icon={Users} tone="blue" title={t('bentoPoolTitle', '候補者リスト')} desc={t('bentoPoolDesc', '登録した候補者を管理')} onClick={() => openSub('agency_pool')} />
            <Card id="agency_pitches" icon={Send} tone="violet" title={t('bentoPitchesTitle', '推薦')} desc={t('bentoPitchesDesc', '企業への推薦と返信')} onClick={() => openSub('agency_pitches')} />
            <Card id="agency_jobs" icon={BriefcaseBusiness} tone="green" title={t('bentoAgencyJobsTitle', '紹介先の求人')} desc={t('bentoAgencyJobsDesc', '候補者を推薦できる募集中の求人')} onClick={() => openSub('agency_jobs')} />
          </>
        ) : userRole === 'company' ? (
          <>
            <Card id="my_ads" icon={ClipboardList} tone="blue" title={t('bentoMyAdsTitle', '求人の管理')} desc={t('bentoMyAdsDesc', '求人の掲載・編集')} onClick={() => openSub('my_ads')} />
            <Card id="applications" icon={FileText} tone="green" title={t('bentoReceivedTitle', '届いた応募')} desc={t('bentoReceivedDesc', '応募者を確認する')} onClick={() => openSub('applications')}>
              {counts.received && (
                <span className="card__meta" data-count="received">
                  {t('countNew', '新着 {{count}}件', { count: counts.received.fresh })} · {t('countTotal', '全{{count}}件', { count: counts.received.total })}
                </span>
              )}
              <NextInterview side="company" userId={user?.id ?? null} applications={[...jobApplications, ...schoolApplications]} />
            </Card>
            <Card id="employees" icon={UserCog} tone="orange" title={t('bentoEmployeesTitle', '従業員')} desc={t('bentoEmployeesDesc', 'ドライバーの情報と書類を管理')} onClick={() => openSub('employees')} />
            <Card id="hiring_guide" icon={Globe2} tone="teal" title={t('bentoHiringGuideTitle', '外国人ドライバーの採用')} desc={t('bentoHiringGuideDesc', '特定技能の手続きを企業向けに解説')} onClick={() => openSub('company_ssw')} />
          </>
        ) : (
          <>
            <Card id="resume_builder" icon={FileText} tone="blue" title={t('bentoResumeTitle', '履歴書')} desc={t('bentoResumeDesc', '日本の履歴書をかんたん作成')} onClick={() => openSub('resume_builder')} />
            <Card id="applications" icon={ClipboardList} tone="green" title={t('bentoMyAppsTitle', '応募状況')} desc={t('bentoMyAppsDesc', '応募した求人の進み具合')} onClick={() => openSub('applications')}>
              {counts.myApplications !== undefined && (
                <span className="card__meta" data-count="applications">{t('countTotal', '全{{count}}件', { count: counts.myApplications })}</span>
              )}
              {userRole === 'driver' && <NextInterview side="driver" userId={user?.id ?? null} applications={[...jobApplications, ...schoolApplications]} />}
            </Card>
          </>
        )}
      </div>

      {userRole === 'driver' && (
        <Card id="rollcall" icon={Camera} tone="pink" title={t('bentoRollCallTitle', '自己紹介動画を撮ろう')}
          desc={t('bentoRollCallDesc', '30秒の動画で、企業にあなたの人柄が伝わります。')} onClick={() => shell.openComingSoon('rollcall')} />
      )}

      <div className="card-row">
        {isFlagOn(rc, 'music') && <Card id="music" icon={Music} tone="pink" title={t('bentoMusicTitle', 'ドライブラジオ')} desc={t('bentoMusicDesc', '運転のおともに')} onClick={() => shell.openComingSoon('music')} />}
        {isFlagOn(rc, 'map') && <Card id="map" icon={Map} tone="teal" title={t('bentoMapTitle', 'トラックマップ')} desc={t('bentoMapDesc', 'ルートと高速料金')} onClick={shell.onNavigateToJDM} />}
      </div>

      {!business && <Card id="study" icon={Languages} tone="indigo" title={t('bentoStudyTitle', '漢字と単語')} desc={t('bentoStudyDesc', '仕事で使う日本語を毎日少しずつ')}>
        <span className="card__buttons">
          <button type="button" className="btn btn--small" data-action="kanji" onClick={() => shell.onOpenKanjiStudio({ tab: 'kanji' })}>
            <BookOpenText size={16} aria-hidden="true" /> {t('bentoKanjiBtn', '漢字ノート')}
          </button>
          <button type="button" className="btn btn--small" data-action="vocab" onClick={() => shell.onOpenKanjiStudio({ tab: 'vocab' })}>
            <Mic size={16} aria-hidden="true" /> {t('bentoVocabBtn', '単語トレーナー')}
          </button>
        </span>
      </Card>}

      <Card id="meet" icon={Video} tone="blue" title={t('bentoMeetTitle', 'ミーティング')} desc={t('bentoMeetDesc', '面接や打ち合わせをビデオや音声で')}>
        <span className="card__buttons">
          <button type="button" className="btn btn--small" onClick={() => shell.openComingSoon('meet')}>
            <Video size={16} aria-hidden="true" /> {t('bentoMeetVideo', 'ビデオ会議')}
          </button>
          <button type="button" className="btn btn--small" onClick={() => shell.openComingSoon('meet')}>
            <Phone size={16} aria-hidden="true" /> {t('bentoMeetAudio', '音声通話')}
          </button>
        </span>
        <form className="meet-join" onSubmit={(e) => { e.preventDefault(); shell.openComingSoon('meet'); }}>
          <input
            value={meetCode}
            onChange={(e) => setMeetCode(e.target.value)}
            placeholder={t('bentoMeetCodePlaceholder', '参加コード')}
            aria-label={t('bentoMeetCodePlaceholder', '参加コード')}
            autoComplete="off"
          />
          <button type="submit" className="btn btn--small btn--primary" disabled={!meetCode.trim()}>
            <ArrowUpRight size={16} aria-hidden="true" /> {t('bentoMeetJoin', '参加')}
          </button>
        </form>
      </Card>
      <p className="home__foot"><Megaphone size={14} aria-hidden="true" /> {t('homeFoot', 'Zelvoは日本で働くドライバーを応援しています')}</p>
    </div>
  );
}
