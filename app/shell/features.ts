import {
  BriefcaseBusiness, Camera, GraduationCap, Map, Music, NotebookPen, UserRound, Video, Wrench, Sparkles, type LucideIcon,
} from 'lucide-react';

export interface FeatureInfo {
  icon: LucideIcon;
  title: { key: string; def: string };
  desc: { key: string; def: string };
}

/** Features that are announced in the interface and open a "coming soon" panel until they ship. */
export const FEATURES: Record<string, FeatureInfo> = {
  jobs: {
    icon: BriefcaseBusiness,
    title: { key: 'featureJobsTitle', def: 'ドライバー求人' },
    desc: { key: 'featureJobsDesc', def: '全国のドライバー求人を地域・免許・給与で探して、そのまま応募できるようになります。' },
  },
  academy: {
    icon: GraduationCap,
    title: { key: 'featureAcademyTitle', def: '教習所' },
    desc: { key: 'featureAcademyDesc', def: '外国語に対応した教習所や合宿免許を比べて、入校を申し込めるようになります。' },
  },
  service: {
    icon: Wrench,
    title: { key: 'featureServiceTitle', def: '車のサービス' },
    desc: { key: 'featureServiceDesc', def: '車検・整備・板金・ロードサービスなど、近くの整備工場を探せるようになります。' },
  },
  profile: {
    icon: UserRound,
    title: { key: 'featureProfileTitle', def: 'マイページ' },
    desc: { key: 'featureProfileDesc', def: 'プロフィール・履歴書・応募状況をここでまとめて管理できるようになります。' },
  },
  map: {
    icon: Map,
    title: { key: 'featureMapTitle', def: 'トラックマップ' },
    desc: { key: 'featureMapDesc', def: '大型車向けのルート検索・高速料金・ナビがここで使えるようになります。' },
  },
  music: {
    icon: Music,
    title: { key: 'featureMusicTitle', def: 'ドライブラジオ' },
    desc: { key: 'featureMusicDesc', def: '運転中に聴けるライブラジオがまもなく始まります。' },
  },
  meet: {
    icon: Video,
    title: { key: 'featureMeetTitle', def: 'オンライン面接' },
    desc: { key: 'featureMeetDesc', def: '企業とのオンライン面接や音声通話が、アプリの中でできるようになります。' },
  },
  rollcall: {
    icon: Camera,
    title: { key: 'featureRollCallTitle', def: '自己紹介動画' },
    desc: { key: 'featureRollCallDesc', def: '短い自己紹介動画を撮影して、企業にアピールできるようになります。' },
  },
  studio: {
    icon: NotebookPen,
    title: { key: 'featureStudioTitle', def: '漢字・単語ノート' },
    desc: { key: 'featureStudioDesc', def: '漢字の書き取りと、仕事で使う単語を音声つきで学べるようになります。' },
  },
  assistant: {
    icon: Sparkles,
    title: { key: 'featureAssistantTitle', def: 'AIアシスタント' },
    desc: { key: 'featureAssistantDesc', def: 'チャットと音声で質問に答えるアシスタントがまもなく登場します。' },
  },
};

/** Titles of the profile's sub-pages. */
export const SUB_PAGE_TITLES: Record<string, { key: string; def: string }> = {
  main: { key: 'pageMain', def: 'マイページ' },
  notifications: { key: 'pageNotifications', def: '通知' },
  settings: { key: 'pageSettings', def: '設定' },
  support: { key: 'pageSupport', def: 'サポート' },
  assist_showcase: { key: 'pageAssistShowcase', def: 'AIアシスタント' },
  about: { key: 'pageAbout', def: 'Zelvoについて' },
  my_ads: { key: 'pageMyAds', def: '求人の管理' },
  personalInfo: { key: 'pagePersonalInfo', def: '個人情報' },
  applications: { key: 'pageApplications', def: '応募状況' },
  saved_items: { key: 'pageSavedItems', def: '保存済み' },
  my_shoukai: { key: 'pageMyShoukai', def: '紹介プログラム' },
  employees: { key: 'pageEmployees', def: '従業員' },
  tips_guide: { key: 'pageTipsGuide', def: 'お役立ちガイド' },
  schedule_notes: { key: 'pageScheduleNotes', def: 'スケジュール' },
  resume: { key: 'pageResume', def: '履歴書' },
  resume_builder: { key: 'pageResumeBuilder', def: '履歴書をつくる' },
  verified_agencies: { key: 'pageVerifiedAgencies', def: '認証済みの紹介事業者' },
  agency_workspace: { key: 'pageAgencyWorkspace', def: '紹介業務の管理' },
  agency_pool: { key: 'pageAgencyPool', def: '候補者リスト' },
  agency_jobs: { key: 'pageAgencyJobs', def: '紹介先の求人' },
  agency_pitches: { key: 'pageAgencyPitches', def: '推薦' },
  agency_rso: { key: 'pageAgencyRso', def: '登録支援業務' },
};

/**
 * What each profile sub-page will hold, said on its "coming soon" panel: every page names its own purpose
 * rather than one sentence about the profile as a whole.
 */
export const SUB_PAGE_DESCRIPTIONS: Record<string, { key: string; def: string }> = {
  notifications: { key: 'subPageDescNotifications', def: '応募の進み具合、面接の案内、企業からのメッセージがここに届くようになります。' },
  settings: { key: 'subPageDescSettings', def: '言語・ダークモード・効果音・通知の設定を、このページにまとめる予定です。' },
  support: { key: 'subPageDescSupport', def: 'Zelvoのサポートチームに問い合わせ、その返信をここで確認できるようになります。' },
  assist_showcase: { key: 'subPageDescAssistShowcase', def: 'アシスタントがチャットと音声でできることを、ここで紹介する予定です。' },
  about: { key: 'subPageDescAbout', def: 'Zelvoの運営者、しくみ、同意いただいた規約をここで説明する予定です。' },
  my_ads: { key: 'subPageDescMyAds', def: '求人の掲載・編集・一時停止・取り下げがここでできるようになります。' },
  personalInfo: { key: 'subPageDescPersonalInfo', def: '名前・連絡先・住所・免許をここで編集できるようになります。' },
  applications: { key: 'subPageDescApplications', def: 'すべての応募と、その状況・面接日程がここに一覧で表示されます。' },
  saved_items: { key: 'subPageDescSavedItems', def: '保存した求人や教習所がここにまとめて残ります。' },
  my_shoukai: { key: 'subPageDescMyShoukai', def: 'あなたの紹介リンク、紹介した友だち、受け取る特典がここに表示されます。' },
  employees: { key: 'subPageDescEmployees', def: '自社ドライバーの記録・免許・在留期限をここで管理できるようになります。' },
  tips_guide: { key: 'subPageDescTipsGuide', def: '免許・ビザ・日本での暮らしに役立つガイドをここに集める予定です。' },
  schedule_notes: { key: 'subPageDescScheduleNotes', def: '面接の予定と自分のメモが、ここでひとつのカレンダーに並びます。' },
  resume: { key: 'subPageDescResume', def: 'JIS規格の履歴書がここに表示され、PDFでダウンロードできるようになります。' },
  resume_builder: { key: 'subPageDescResumeBuilder', def: '自分の言葉で入力するだけで、JIS規格の日本の履歴書ができあがるようになります。' },
  verified_agencies: { key: 'subPageDescVerifiedAgencies', def: 'Zelvoが確認した許可のある職業紹介事業者がここに一覧で表示されます。' },
  agency_workspace: { key: 'subPageDescAgencyWorkspace', def: '候補者・推薦・支援の案件をここでまとめて管理できるようになります。' },
  agency_pool: { key: 'subPageDescAgencyPool', def: '候補者を登録し、書類や準備の状況をここで管理できるようになります。' },
  agency_jobs: { key: 'subPageDescAgencyJobs', def: '候補者を推薦できる企業の募集中の求人が、ここに一覧で表示されます。' },
  agency_pitches: { key: 'subPageDescAgencyPitches', def: '企業に送った推薦と、その返事をここで追えるようになります。' },
  agency_rso: { key: 'subPageDescAgencyRso', def: '特定技能で働く人の支援計画と記録をここで管理できるようになります。' },
};
