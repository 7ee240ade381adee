// Every function the engine module answers, with its arguments and its result: callEngine, mapEngine and
// callEngineBatch take their names and types from here, so a call to a renamed or removed function, or
// one with the wrong arguments, fails the type check instead of failing at run time.
//
// Adding an engine function:
//   1. register it in its module's call table in core/ (core/api/dispatch.cpp, or the module's own
//      calls.cpp reached from there) and list its name in that module's functionNames();
//   2. add one line below, in the group of its module: name(arguments): result, with the record types
//      from engineRecords.ts (add a shape there when a new record crosses);
//   3. the wasm suite (tests/wasm/engine-functions.test.mjs) checks that the names here and the module's
//      names are the same set, both ways.
// Arguments are what the app sends; the engine reads a missing or mistyped argument as empty, so an
// argument may be optional here when the engine has a default for it.
import type {
  AddressParts,
  CachedListingRef,
  CandidateTrackResult,
  CharacterJudgement,
  CompactProgressState,
  CityEntry,
  CityTreeEntry,
  Coordinates,
  DrawnStroke,
  EngineRecord,
  FactualSheet,
  FeedCriteria,
  GaimenQuizScore,
  GaimenStayResult,
  HandwritingMode,
  HiringTrack,
  IntervalPreview,
  InterviewEditorStart,
  InterviewMetaSide,
  InterviewScheduleInput,
  InterviewScheduleProblem,
  JobPublishRules,
  LineEntry,
  ListingCheckScope,
  ListingDraftInput,
  ListingDraftResult,
  ListingFormInput,
  ListingKind,
  ListingLocation,
  ListingProblem,
  LocationMatchOptions,
  MunicipalityEntry,
  PasswordLengthProblem,
  PayloadVerdict,
  PlaceLanguage,
  PrepItem,
  PrefectureEntry,
  ProfileFieldTable,
  ProgressState,
  QuickFill,
  QuickPostSalary,
  RegionEntry,
  RegistrationFormInput,
  RegistrationProblemName,
  SalaryRange,
  SchoolPublishRules,
  StationEntry,
  StrokeEnding,
  StrokeJudgement,
  StrokePoint,
  StudyCard,
  StudyRating,
  SswLaneResult,
  SswOptions,
} from './engineRecords';

/** A language code; the engine reads an unknown one as Japanese. */
type Language = PlaceLanguage | string;

export interface EngineFunctions {
  // The module itself.
  engineFunctions(): string[];

  // Text.
  normalizeCompat(text: string): string;
  placeKey(text: string): string;
  searchKey(text: string): string;

  // Places.
  normalizeLanguage(code: string): PlaceLanguage;
  resolvePrefectureId(value: string | EngineRecord): string;
  canonicalCityKey(value: string | EngineRecord): string;
  parseListingLocation(listing: EngineRecord): ListingLocation;
  matchListingLocation(listing: EngineRecord, options: LocationMatchOptions): boolean;
  filterListings(listings: EngineRecord[], options: LocationMatchOptions): number[];
  filterListingsCached(
    listings: (EngineRecord | CachedListingRef)[],
    options: LocationMatchOptions,
  ): { matches: number[]; missing: number[] };
  buildSearchHaystack(listing: EngineRecord, language: Language): string;
  buildSearchHaystacks(listings: EngineRecord[], language: Language): string[];
  matchSearchText(haystack: string, query: string): boolean;
  stationCores(station: string): string[];
  isLine(name: string): boolean;
  localizePrefecture(value: string, language: Language): string;
  localizeCity(value: string, language: Language): string;
  localizeLine(value: string, language: Language, withOperator?: boolean): string;
  localizeStation(value: string, language: Language): string;
  localizeFreeText(text: string, language: Language): string;
  toCyrillic(romaji: string): string;
  toDevanagari(romaji: string): string;
  toChineseForms(text: string): string;
  formatCount(n: number, language: Language): string;
  formatMoreCount(n: number, language: Language): string;
  fallbackCoordinates(prefecture: string, city: string): Coordinates;
  cityTree(prefecture?: string): CityTreeEntry[];
  stationLinesForPrefecture(prefecture?: string): LineEntry[];
  stationsOfLine(line: string): StationEntry[];
  prefectureList(): PrefectureEntry[];
  regionList(): RegionEntry[];
  municipalitiesOf(prefecture: string): MunicipalityEntry[];
  citiesOf(prefecture: string): CityEntry[];
  allLines(): LineEntry[];

  // Accounts: the sign-up form (form, role, e-mail verified, now in ms) and its single checks.
  registrationProblem(
    form: RegistrationFormInput,
    role: string,
    emailVerified: boolean,
    nowMillis: number,
  ): RegistrationProblemName | null;
  isAcceptableBirthDate(birthDate: string, nowMillis: number): boolean;
  isValidCorporateNumber(text: string): boolean;
  normalizeCorporateNumber(text: string): string;
  isValidPlacementPermit(text: string): boolean;
  isValidRsoNumber(text: string): boolean;
  normalizePermitText(text: string): string;
  isAcceptablePasswordLength(password: string): boolean;
  passwordLengthProblem(password: string): PasswordLengthProblem | null;
  isPlausibleEmail(email: string): boolean;
  canonicalEmail(email: string): string;
  profileFieldTable(): ProfileFieldTable;

  // Listing translation without a translation service; who may apply from abroad.
  translateFallbackText(text: string, language: Language): string;
  translateListingFallback(listing: EngineRecord, language: Language): Record<string, unknown>;
  translateListingWithCoverage(listing: EngineRecord, language: Language): Record<string, unknown>;
  residesAbroad(profile: EngineRecord): boolean;
  canApplyFromResidence(job: EngineRecord, profile: EngineRecord): boolean;

  // Listings.
  parseSalaryAmount(text: string | number, mode?: 'feed' | 'price'): number;
  monthlySalaryEquivalent(job: EngineRecord): number;
  monthlySalaryEquivalents(jobs: EngineRecord[]): number[];
  prefectureFromText(text: string): string;
  prefecturesFromText(texts: string[]): string[];
  jobStartHour(job: EngineRecord): number | null;
  canonicalLicence(text: string): string;
  matchesFeature(job: EngineRecord, feature: string): boolean;
  matchesBenefit(job: EngineRecord, benefit: string): boolean;
  requiredJapaneseLevel(job: EngineRecord): number;
  filterFeedCriteria(jobs: EngineRecord[], criteria: FeedCriteria): number[];
  feedSearchHaystack(job: EngineRecord, language: Language): string;
  feedSearchHaystacks(jobs: EngineRecord[], language: Language): string[];
  matchFeedSearch(jobs: EngineRecord[], query: string, language: Language): number[];
  isDemoRecord(record: unknown): boolean;
  isInactiveListing(record: unknown): boolean;
  validateJobPayload(payload: unknown, newId: string, nowIso: string): PayloadVerdict;
  validateSchoolPayload(payload: unknown, newId: string, nowIso: string): PayloadVerdict;

  // Listing publishing: one batch for many pasted texts and forms (quick fill, salary range, problems), and
  // the single rules the editor, the quick form and the publish step call.
  prepareListingDrafts(items: ListingDraftInput[]): ListingDraftResult[];
  quickFillFromText(text: string): QuickFill;
  applyQuickFill(form: ListingFormInput, fill: QuickFill): Record<string, unknown>;
  parseSalaryRange(text: string | number): SalaryRange;
  quickPostSalary(minText: string | number, maxText: string | number): QuickPostSalary;
  parseAddressParts(text: string): AddressParts;
  normalizePostalCode(text: string | number): string;
  listingProblems(form: ListingFormInput, kind: ListingKind, scope: ListingCheckScope): ListingProblem[];
  jobPublishRules(form: ListingFormInput): JobPublishRules;
  schoolPublishRules(form: ListingFormInput): SchoolPublishRules;
  inferJobLicences(title: string, subcategory: string): string[];
  lanesAndTracks(chosenLanes: string[], isInternational: boolean): { lanes: string[]; tracks: string[] };

  // Applications: the interview window in Tokyo's calendar (now in ms), and the per-side private notes.
  interviewDates(nowMillis: number): string[];
  interviewDateInWindow(date: string, nowMillis: number): string;
  interviewEditorStart(stored: InterviewScheduleInput | null, nowMillis: number): InterviewEditorStart;
  interviewScheduleProblem(schedule: InterviewScheduleInput, nowMillis: number): InterviewScheduleProblem | null;
  interviewMetaForSide(meta: Record<string, unknown>, side: InterviewMetaSide): Record<string, unknown>;

  // Skilled-worker preparation: facts are merged (applicantInfo, sswDraft, sswPassport, own fields) first.
  sswTokyoDate(nowMillis: number): string;
  mergeSswFacts(record: EngineRecord): Record<string, unknown>;
  sanitizeSswFacts(record: EngineRecord): { record: Record<string, unknown>; strippedProhibitedFields: string[] };
  normalizeLicenseId(id: string): string;
  normalizeLicenseIds(ids: unknown[]): string[];
  normalizeCertificateId(id: string): string;
  normalizeCertificateIds(ids: unknown[]): string[];
  inferLicenseClass(facts: EngineRecord): string;
  inferLicenseCategory(facts: EngineRecord): string;
  computeGaimenStay(facts: EngineRecord, options: SswOptions): GaimenStayResult;
  computeGaimenStayLegacy(facts: EngineRecord, options: SswOptions): GaimenStayResult;
  computeDrivingExperience(facts: EngineRecord, options: SswOptions): Record<string, unknown>;
  computeAgeRules(facts: EngineRecord, options: SswOptions): Record<string, unknown>;
  computeSectorExamValidity(facts: EngineRecord, options: SswOptions): Record<string, unknown>;
  evaluateJapaneseRequirement(facts: EngineRecord, options: SswOptions): Record<string, unknown>;
  classifyCandidateTrack(facts: EngineRecord, options: SswOptions): CandidateTrackResult;
  classifyCandidateTracks(facts: EngineRecord[], options: SswOptions): CandidateTrackResult[];
  classifySswLane(facts: EngineRecord, options: SswOptions): SswLaneResult;
  buildFactualSheet(facts: EngineRecord, options: SswOptions): FactualSheet;
  normalizeTrack(track: string): HiringTrack;
  listingAcceptsTrack(listing: EngineRecord | null, track: string): boolean;
  scoreGaimenQuiz(answers: Record<string, unknown> | null): GaimenQuizScore;
  normalizePrepItems(items: unknown[] | null, readiness: { hasTenkoVideo?: unknown } | null): PrepItem[];
  hasThirdPartyConsent(facts: EngineRecord): boolean;

  // Study: FSRS-5 scheduling and the progress state (clock in ms and the learner's local YYYY-MM-DD date).
  scheduleCard(card: Partial<StudyCard>, rating: StudyRating | number, nowMillis: number): StudyCard;
  scheduleCards(reviews: [Partial<StudyCard>, StudyRating | number, number][]): StudyCard[];
  previewIntervals(card: Partial<StudyCard>, nowMillis: number): IntervalPreview[];
  formatInterval(days: number): string;
  normalizeProgressState(raw: unknown, nowMillis: number, today: string): ProgressState;
  encodeProgressCompact(raw: unknown, nowMillis: number, today: string): CompactProgressState;
  compactStateProblem(raw: unknown): string | null;
  mergeProgressStates(local: unknown, incoming: unknown, nowMillis: number, today: string): ProgressState;
  recordReview(
    state: unknown,
    itemType: 'kanji' | 'vocab',
    itemId: string,
    rating: StudyRating,
    jlpt: string,
    options: { baseCard?: StudyCard | null; isRegrade?: boolean },
    nowMillis: number,
    today: string,
  ): { card: StudyCard; state: ProgressState };

  // Study: handwriting (points in the 109 x 109 reference box, reference strokes as SVG path data).
  flattenStrokePath(pathData: string, count: number): StrokePoint[];
  classifyStrokeEnding(points: DrawnStroke): StrokeEnding;
  judgeStroke(points: DrawnStroke, referencePath: string, mode: HandwritingMode, strictShosha?: boolean): StrokeJudgement;
  judgeCharacter(
    strokes: DrawnStroke[],
    referencePaths: string[],
    options: { mode?: HandwritingMode; strictShosha?: boolean; char?: string },
  ): CharacterJudgement;
}

export type EngineFunctionName = keyof EngineFunctions;
export type EngineArgs<K extends EngineFunctionName> = Parameters<EngineFunctions[K]>;
export type EngineValue<K extends EngineFunctionName> = ReturnType<EngineFunctions[K]>;

/** One call of a batch; a union over the names, so each call's arguments are checked against its own function. */
export type TypedEngineCall<K extends EngineFunctionName = EngineFunctionName> = K extends EngineFunctionName
  ? { fn: K; args: EngineArgs<K> }
  : never;
