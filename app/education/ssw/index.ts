// Skilled-worker preparation: the Document Passport and its draft, the track and lane presentation, the
// preparation notice, the licence-conversion check, and the fair-interview, consent and disclosure blocks.
export { isSswToolkitEnabled, rememberSswToolkitOn, SSW_TOOLKIT_SWITCH_KEY } from './toolkitSwitch';
export { requestOpenPassport, takeOpenPassportRequest, OPEN_PASSPORT_EVENT, OPEN_PASSPORT_FLAG_KEY, PASSPORT_SECTION_ID } from './passportRequest';
export { trackPresentation, presentableTrack, type TrackPresentation } from './trackPresentation';
export { SswLaneBadge } from './SswLaneBadge';
export { CandidateDocumentPassport } from './CandidateDocumentPassport';
export { ExplicitConsentCheckboxes } from './ExplicitConsentCheckboxes';
export { FairInterviewKit } from './FairInterviewKit';
export { PublicDisclosureBanner } from './PublicDisclosureBanner';
export { GaimenQuiz } from './GaimenQuiz';
export { prepItemsFor } from './prepItems';
export { loadPrepDraft, savePrepDraft, importPrepDraft, prepDraftOwner } from './prepDraft';
export { sharePrepDraft } from './share';
