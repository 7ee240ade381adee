import { useState, type ReactNode } from 'react';
import {
  ArrowUpRight, BookOpenText, BriefcaseBusiness, Camera, ClipboardList, FileText, Globe2, GraduationCap, Languages, Map, Megaphone,
  Mic, Music, Phone, Send, Sparkles, Users, Video, Wrench, type LucideIcon,
} from 'lucide-react';
import { useT } from '../../i18n';
import { useShell } from '../ShellContext';
import { announcementText, isFlagOn, isVoiceEnabled } from '../remoteContent';
import { displayName } from '../guestProfile';
import { HeroCarousel, useHeroSlides } from './HeroCarousel';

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
    jobsOn,
  );
  const announcement = announcementText(rc?.announcement ?? null, lang);
  const link = rc?.announcement?.link ?? '';
  const safeLink = link.startsWith('https://') ? link : '';
  const name = displayName(profileData);
  const intlOn = userRole === 'company' && companyType === 'driving_school' ? academyOn : jobsOn;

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

      <div className="card-row card-row--three">
        {jobsOn && <Card id="jobs" icon={BriefcaseBusiness} tone="blue" title={t('bentoJobsTitle', '求人')} desc={t('bentoJobsDesc', 'ドライバーの仕事を探す')} onClick={() => shell.setActiveTab('jobs')} />}
        {academyOn && <Card id="academy" icon={GraduationCap} tone="green" title={t('bentoAcademyTitle', '教習所')} desc={t('bentoAcademyDesc', '日本の免許を取る')} onClick={() => shell.setActiveTab('academy')} />}
        <Card id="service" icon={Wrench} tone="orange" title={t('bentoServiceTitle', 'サービス')} desc={t('bentoServiceDesc', '車検・整備・修理')} onClick={() => shell.setActiveTab('service')} />
      </div>

      {intlOn && (
        <Card id="international" icon={Globe2} tone="teal" title={t('bentoIntlTitle', '海外から応募できる求人')}
          desc={t('bentoIntlDesc', '特定技能ビザで日本のドライバーを目指す方へ')} onClick={shell.openInternationalJobs} />
      )}

      <div className="card-row">
        {userRole === 'agency' ? (
          <>
            <Card id="agency_pool" icon={Users} tone="blue" title={t('bentoPoolTitle', '候補者リスト')} desc={t('bentoPoolDesc', '登録した候補者を管理')} onClick={() => openSub('agency_pool')} />
            <Card id="agency_pitches" icon={Send} tone="violet" title={t('bentoPitchesTitle', '推薦')} desc={t('bentoPitchesDesc', '企業への推薦と返信')} onClick={() => openSub('agency_pitches')}>
              <span className="card__meta">{t('countNew', '新着 {{count}}件', { count: 0 })}</span>
            </Card>
          </>
        ) : userRole === 'company' ? (
          <>
            <Card id="my_ads" icon={ClipboardList} tone="blue" title={t('bentoMyAdsTitle', '求人の管理')} desc={t('bentoMyAdsDesc', '求人の掲載・編集')} onClick={() => openSub('my_ads')} />
            <Card id="applications" icon={FileText} tone="green" title={t('bentoReceivedTitle', '届いた応募')} desc={t('bentoReceivedDesc', '応募者を確認する')} onClick={() => openSub('applications')}>
              <span className="card__meta">{t('countNew', '新着 {{count}}件', { count: 0 })} · {t('countTotal', '全{{count}}件', { count: 0 })}</span>
            </Card>
          </>
        ) : (
          <>
            <Card id="resume_builder" icon={FileText} tone="blue" title={t('bentoResumeTitle', '履歴書')} desc={t('bentoResumeDesc', '日本の履歴書をかんたん作成')} onClick={() => openSub('resume_builder')} />
            <Card id="applications" icon={ClipboardList} tone="green" title={t('bentoMyAppsTitle', '応募状況')} desc={t('bentoMyAppsDesc', '応募した求人の進み具合')} onClick={() => openSub('applications')}>
              <span className="card__meta">{t('countTotal', '全{{count}}件', { count: 0 })}</span>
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

      <Card id="study" icon={Languages} tone="indigo" title={t('bentoStudyTitle', '漢字と単語')} desc={t('bentoStudyDesc', '仕事で使う日本語を毎日少しずつ')}>
        <span className="pill">{t('bentoStudyDue', '復習 {{count}}件', { count: 0 })}</span>
        <span className="card__buttons">
          <button type="button" className="btn btn--small" data-action="kanji" onClick={() => shell.onOpenKanjiStudio({ tab: 'kanji' })}>
            <BookOpenText size={16} aria-hidden="true" /> {t('bentoKanjiBtn', '漢字ノート')}
          </button>
          <button type="button" className="btn btn--small" data-action="vocab" onClick={() => shell.onOpenKanjiStudio({ tab: 'vocab' })}>
            <Mic size={16} aria-hidden="true" /> {t('bentoVocabBtn', '単語トレーナー')}
          </button>
        </span>
      </Card>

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
