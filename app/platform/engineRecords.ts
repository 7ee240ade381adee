// The shapes of the records that cross into and out of the engine module. They belong to the engine's
// interface (the function table in engineFunctions.ts names them), so features import them from here.

/** Any listing, branch or profile record; the engine reads the fields it knows and ignores the rest. */
export type EngineRecord = object;

export type PlaceLanguage = 'ja' | 'uz' | 'en' | 'ru' | 'zh' | 'vi' | 'ne';

export interface ListingLocation {
  prefectureId: string;
  city: string;
  ward: string;
  nearestStation: string;
  trainLine: string;
  walkMinutes: number | null;
  lat: number | null;
  lng: number | null;
  isApproximateCoords: boolean;
}

export interface LocationMatchOptions {
  selectedPrefecture?: string;
  selectedCities?: string[];
  selectedCitiesList?: string[];
  selectedStations?: string[];
  selectedLines?: string[];
  selectedTrainLines?: string[];
  stationQuery?: string;
  onlyNearStation?: boolean;
  maxWalkMinutes?: number;
  userCoords?: { lat: number; lng: number } | null;
  maxRadiusKm?: number;
}

/** A listing the engine has parsed before, sent by reference only. */
export interface CachedListingRef {
  cachedRef: { id: unknown; updatedAt: unknown };
}

export interface CityTreeEntry {
  id: string;
  prefId: string;
  name: string;
  kanji: string;
  value: string;
  wardKanji?: string;
  wards: CityTreeEntry[];
}

export interface LineEntry {
  id: string;
  name: string;
  kanji: string;
  company: string;
  color?: string;
}

export interface StationEntry {
  id: string;
  name: string;
  kanji: string;
}

export interface PrefectureEntry {
  id: string;
  name: string;
  nameEn: string;
  region: string;
  ja: string;
  uz: string;
  en: string;
  ru: string;
  zh: string;
  vi: string;
  ne: string;
}

export interface RegionEntry {
  id: string;
  name: string;
  nameUz: string;
  nameEn: string;
  prefectures: { id: string; name: string; nameUz: string; kanji: string }[];
}

export interface MunicipalityEntry {
  id: string;
  name: string;
  kanji: string;
}

export interface CityEntry {
  id: string;
  name: string;
  wards: string[];
}

export interface Coordinates {
  lat: number;
  lng: number;
}

export interface FeedCriteria {
  segment?: string;
  licenses?: string[];
  langLevel?: string;
  benefits?: string[];
  minSalary?: number;
  categories?: string[];
  subcategories?: string[];
  employmentTypes?: string[];
  durations?: string[];
  timeSlots?: string[];
  features?: string[];
}

export interface ValidationError {
  field: string;
  message: string;
}

export type PayloadVerdict =
  | { isValid: true; status: 200; data: Record<string, unknown> }
  | { isValid: false; status: 400; error: 'Bad Request'; message: string; errors: ValidationError[] };

/** Listing publishing: job ads and course (school) ads share one form. */
export type ListingKind = 'job' | 'school';
/** Which rules apply: the full editor, the quick job form, or what the server holds a stored listing to. */
export type ListingCheckScope = 'editor' | 'quick' | 'published';

/** A rule a listing form breaks; `rule` is the translation key the editor shows for it. */
export type ListingRule =
  | 'reqTitle' | 'reqSalary' | 'reqJobType' | 'reqBonus' | 'reqSubcategory'
  | 'reqPostalCode' | 'invalidPostalCode' | 'reqPrefecture' | 'reqDetailAddress' | 'reqTownAddress'
  | 'reqCourses' | 'reqLangs' | 'reqPhone' | 'invalidPhone' | 'reqEmail' | 'invalidEmail' | 'reqDesc'
  | 'reqWorkplaceScope' | 'reqDutiesScope' | 'reqRenewalLimit' | 'reqShoukai' | 'reqShoukaiSum' | 'minShoukaiSum'
  | 'reqBranches' | 'invalidBranch' | 'reqCompany' | 'reqDisclosureConfirm';

/** `field` is the form field to scroll to; `branch` the position of the first faulty branch (invalidBranch). */
export interface ListingProblem {
  field: string;
  rule: ListingRule;
  branch?: number;
}

/**
 * The form fields the listing rules read. Payload spellings are read too (city, addressLine, shoukaiAmount,
 * contact.phone, …), so the same call checks an editor form and a payload.
 */
export interface ListingFormInput {
  [field: string]: unknown;
  id?: string;
  title?: string;
  salary?: string;
  type?: string;
  bonus?: string;
  category?: string;
  subcategory?: string;
  postalCode?: string;
  prefecture?: string;
  detailAddress?: string;
  townAddress?: string;
  phone?: string;
  email?: string;
  description?: string;
  hasShoukai?: '' | 'yes' | 'no' | boolean;
  shoukaiFee?: string;
  hiringScope?: string;
  branches?: unknown[];
  courses?: unknown[];
  langs?: string[];
  licenses?: string[];
  nearestStation?: string;
  carCommuteOk?: boolean;
  isInternational?: boolean;
  acceptedSswLanes?: string[];
  acceptsAgencyPitches?: boolean;
  maxAgencyFeeYen?: string;
  maxAgencyFeePercent?: string;
  workplaceScopeOfChange?: string;
  dutiesScopeOfChange?: string;
  renewalLimitText?: string;
  /** Quick form only. */
  company?: string;
  fixedOvertimeDisclosure?: string;
  passiveSmokingMeasure?: string;
  disclosureConfirmed?: boolean;
  /** Editing: the stored coordinates and what the listing was before. */
  lat?: number | null;
  lng?: number | null;
  status?: string;
  previousStatus?: string;
  resubmit?: boolean;
  moderation?: unknown;
  _origPrefecture?: string;
  _origDetailAddress?: string;
  _origStatus?: string;
  _origModeration?: unknown;
}

/** What a pasted job text states; empty strings (and an empty list) for what it does not. */
export interface QuickFill {
  title: string;
  salary: string;
  postalCode: string;
  prefecture: string;
  prefectureId: string;
  detailAddress: string;
  townAddress: string;
  licenses: string[];
  workHours: string;
  hours: '' | 'wh_day' | 'wh_shift' | 'wh_night';
  carCommuteOk: boolean;
  description: string;
  /** Derived from the licences; fills only a form without one. */
  subcategory: string;
}

export interface SalaryRange {
  min: number;
  max: number;
}

export interface QuickPostSalary extends SalaryRange {
  /** "月給 350,000円〜450,000円" */
  text: string;
}

export interface AddressParts {
  postalCode: string;
  prefecture: string;
  prefectureId: string;
  city: string;
  town: string;
  building: string;
}

/** One item of prepareListingDrafts: a pasted text, a form, or both (the text's fill is laid over the form). */
export interface ListingDraftInput {
  text?: string;
  form?: ListingFormInput;
  kind?: ListingKind;
  scope?: ListingCheckScope;
}

export interface ListingDraftResult {
  fill: QuickFill | null;
  salary: SalaryRange;
  problems: ListingProblem[];
}

export interface ModerationResubmission {
  hidden: true;
  status: 'pending';
}

interface PublishStatusRules {
  lat: number;
  lng: number;
  status: 'active' | 'pending';
  resubmit: boolean;
  previousStatus?: string;
  moderation?: ModerationResubmission;
  nearestStation: string;
  carCommuteOk: boolean;
  shoukaiAmount: number;
}

export interface JobPublishRules extends PublishStatusRules {
  licenses: string[];
  category: string;
  subcategory: string;
  isInternational: boolean;
  acceptedSswLanes: string[];
  allowedTracks: string[];
  minSalary: number;
  maxSalary: number;
  maxAgencyFeeYen?: number;
  maxAgencyFeePercent?: number;
}

export interface SchoolPublishRules extends PublishStatusRules {
  hasShoukai: boolean;
  hasAccommodation: boolean;
}

export interface InterviewSlot {
  date: string;
  time: string;
}

export interface InterviewScheduleInput {
  date?: string;
  time?: string;
  mode?: string;
  proposedSlots?: InterviewSlot[];
  [field: string]: unknown;
}

export type InterviewMode = 'video' | 'audio' | 'in_person';

/** The company's schedule editor as it opens: the choices offered and the stored schedule read into them. */
export interface InterviewEditorStart {
  dates: string[];
  slots: string[];
  modes: InterviewMode[];
  date: string;
  time: string;
  mode: InterviewMode;
}

export type InterviewScheduleProblem =
  | 'invalidInterviewDate'
  | 'invalidInterviewSlot'
  | 'invalidInterviewMode'
  | 'invalidProposedSlot'
  | 'tooManyProposedSlots';

export type InterviewMetaSide = 'company' | 'driver';

/** The sign-up form fields the registration rules read (the app's form may carry more). */
export interface RegistrationFormInput {
  consentTerms?: boolean;
  password?: string;
  fullName?: string;
  companyName?: string;
  phone?: string;
  birthDate?: string;
  residenceCountry?: string;
  driverZipCode?: string;
  address?: string;
  corporateNumber?: string;
  agencySubTypes?: string[];
  mhlwPermitNumber?: string;
  mhlwPermitValidUntil?: string;
  isaRsoNumber?: string;
  supportedLanguages?: string[];
}

export type PasswordLengthProblem = 'passwordTooShort' | 'passwordTooLong';

export type RegistrationProblemName =
  | 'roleInvalid'
  | 'termsRequired'
  | 'emailNotVerified'
  | PasswordLengthProblem
  | 'nameRequired'
  | 'birthDateInvalid'
  | 'phoneRequired'
  | 'addressRequired'
  | 'corporateNumberInvalid'
  | 'agencyNameRequired'
  | 'agencyLicenseRequired'
  | 'permitNumberInvalid'
  | 'permitExpiryRequired'
  | 'rsoNumberInvalid'
  | 'supportedLanguagesRequired';

export interface ProfileFieldTable {
  fields: { name: string; kind: 'value' | 'image'; writer: 'client' | 'server' }[];
  maxImageReferenceLength: number;
  imageReferencePrefixes: string[];
}

// Skilled-worker preparation (core/ssw): a candidate's facts in, factual classifications out.
export type HiringTrack = 'TRACK_C_JP_READY' | 'TRACK_B_IN_JP_CONVERT' | 'TRACK_A_OVERSEAS_SSW' | 'TRACK_PREP';
export type SswSector = 'truck' | 'bus' | 'taxi';
export type PrepItem =
  | 'SSW_EXAM'
  | 'JAPANESE_N4_OR_JFT'
  | 'JAPANESE_N3'
  | 'STAY_90_DAYS'
  | 'DRIVING_RECORD_CERT'
  | 'TENKO_VIDEO'
  | string;
/** "Today" for the rules: a Tokyo date, or the time to take it from; the target sector when not in the facts. */
export interface SswOptions {
  referenceDate?: string;
  nowMillis?: number;
  targetSector?: string;
}
export interface GaimenStayResult {
  status:
    | 'MET'
    | 'MET_WITH_DRIVING_RECORD_CERT'
    | 'EXPIRED_OVER_SIX_MONTHS'
    | 'INSUFFICIENT_STAY'
    | 'SHORTFALL'
    | 'INCOMPLETE_DATA'
    | 'ATTENTION_REQUIRED';
  basis?: 'issueDate' | 'originalIssueDate' | 'confirmedDays' | null;
  daysInCountry: number;
  shortfallDays: number;
  meets90Days: boolean;
  meetsThreeCalendarMonths: boolean;
  meetsByThreeCalendarMonths: boolean;
  withinGracePeriod: boolean;
  licenseCurrentlyValid: boolean | null;
  requiresDrivingRecordCert?: boolean;
  meetsAllGaimenStayAndValidity?: boolean;
  windowEnd: string;
  expiryDate: string | null;
  graceDeadline: string | null;
  issueDate: string | null;
  ruleId: string;
  statute: string;
}
export interface CandidateTrackResult {
  track: HiringTrack;
  sector: SswSector;
  targetSector: string;
  referenceDate: string;
  stayCalc: GaimenStayResult;
  missingItems: PrepItem[];
  hasTenkoVideo: boolean;
  hasJapaneseLicense: boolean;
  japaneseLicenseClass: string;
  residesInJapan: boolean;
  hasSswExam: boolean;
  meetsLanguage: boolean;
  jlptLevel: string;
  hasJftBasic: boolean;
  requiresDrivingRecordCert: boolean;
  timelineLabel: string;
  badgeColor: string;
}
export interface SswLaneResult {
  lane: 'A' | 'B' | 'C';
  laneCode: 'LANE_A_OVERSEAS_PREP' | 'LANE_B_IN_JAPAN_SSW' | 'LANE_C_DIRECT';
  track: HiringTrack;
  sector: SswSector;
  timeline: string;
  timelineUnit: 'weeks' | 'months';
  enforcementMode: 'FACTUAL_CLASSIFICATION_ONLY';
  needsClass2Upgrade: boolean;
  visaApplicationRequired: boolean;
  applicationTypeJa: string | null;
  councilMembershipRequired: boolean;
  supportPlanRequired: boolean;
  lightCargoOnlyCompanyAllowed: boolean;
  preparationVisaMaxMonths?: number;
  countsTowardFiveYearCap?: boolean;
  labelEn: string;
  notices: { code: string; severity: 'warning' | 'important' | 'info'; ruleId: string | null; textEn: string }[];
  employerDuties: { ruleId: string; lawJa: string; textEn: string }[];
}
export interface FactualSheetItem {
  id: string;
  ruleId: string;
  labelJa: string;
  factJa: string;
  fact: string;
  officialRequirement: string;
  sourceStatus: 'document_attached' | 'self_reported' | 'not_entered';
  metCondition: string;
  status: 'READY' | 'PENDING';
}
export interface FactualSheet {
  schemaVersion: '5.0.0';
  enforcementMode: 'FACTUAL_MECHANICAL_DISPLAY_ONLY';
  referenceDate: string;
  sector: SswSector;
  lane: SswLaneResult;
  items: FactualSheetItem[];
  completenessPercent: number;
  readyCount: number;
  calculations: Record<string, unknown>;
  authorizedTranslators: string[];
  strippedProhibitedFields: string[];
  thirdPartySharingConsentGranted: boolean;
  myNumberExcludedConfirmed: true;
  disclaimer: { ja: string; en: string };
}
export interface GaimenQuizScore {
  total: 10;
  answered: number;
  correct: number;
  accuracyPercent: number;
  equivalentScore: number;
  maxScore: 50;
  requiredScore: 45;
  requiredPercent: 90;
  passed: boolean;
  ruleId: string;
  results: { id: string; answered: boolean; correct: boolean }[];
}

// Study progress (FSRS-5 cards, notes, statistics) and handwriting judging.
export type StudyCardState = 'new' | 'learning' | 'review' | 'relearning';
export type StudyRating = 'again' | 'hard' | 'good' | 'easy';
export interface StudyCard {
  key: string;
  itemType: 'kanji' | 'vocab';
  itemId: string;
  jlpt: string;
  state: StudyCardState;
  difficulty: number;
  stability: number;
  reps: number;
  lapses: number;
  lastReviewAt: number | null;
  dueAt: number;
  scheduledDays: number;
  mastery: number;
}
export interface StudyNote {
  note: string;
  traceCount: number;
  bestTestScore: number;
  mastery: number;
  updatedAt: number;
  noteUpdatedAt: number;
  jlpt?: string;
  readingLocked?: boolean | number;
  meaningLocked?: boolean | number;
  bookmarked?: boolean;
  starred?: boolean;
}
export interface StudyStats {
  totalReviews: number;
  streakDays: number;
  activeStreakDays: number;
  lastStudyDate: string;
  bestSprintScore: number;
}
export interface ProgressState {
  version: 1;
  updatedAt: number;
  cards: Record<string, StudyCard>;
  notes: Record<string, StudyNote>;
  stats: StudyStats;
}
/** The backend copy: positional cards with rounded numbers and whole seconds, only non-empty notes. */
export interface CompactProgressState {
  version: 1;
  compact: 1;
  updatedAt: number;
  cards: Record<string, [string, number, number, number, number, number, number, number, number, number]>;
  notes: Record<string, Partial<StudyNote>>;
  stats: { totalReviews: number; streakDays: number; lastStudyDate: string; bestSprintScore: number };
}
export interface IntervalPreview {
  days: number;
  dueAt: number;
  label: string;
}
export interface StrokePoint {
  x: number;
  y: number;
}
/**
 * A drawn stroke: its points, or the same as a flat x0, y0, x1, y1, ... list. The flat list with
 * coordinates rounded to 2 decimals (finer than any pointer) is the fast form for judging on every
 * pointer-up: one short number per coordinate instead of an object per point.
 */
export type DrawnStroke = StrokePoint[] | number[];
export type StrokeEnding = 'tome' | 'hane' | 'harai';
export type HandwritingMode = 'trace' | 'blank' | 'test' | 'kanken';
export type StrokeReason =
  | 'ok'
  | 'too_short'
  | 'wrong_direction'
  | 'wrong_start'
  | 'off_path'
  | 'missing_hane'
  | 'extra_hane'
  | 'invalid_target'
  | 'missing_stroke';
export interface StrokeJudgement {
  valid: boolean;
  score: number;
  reason: StrokeReason;
  /** null where not measured. */
  startDist: number | null;
  endDist: number | null;
  meanDist: number | null;
  expectedEnding: StrokeEnding;
  actualEnding: StrokeEnding;
}
export interface LookAlikeIssue {
  ok: false;
  reason: string;
  penalty: number;
  tipJa: string;
  tipEn: string;
}
export interface CharacterJudgement {
  score: number;
  strokeResults: StrokeJudgement[];
  matchedCount: number;
  expectedCount: number;
  orderSwaps: { drawnIdx: number; expectedIdx: number }[];
  topologyIssue: LookAlikeIssue | null;
  reason: string;
}
