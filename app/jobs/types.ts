// The two listing records of the marketplace and their shared branch record, as every screen reads them
// after normalization.

export type RawRecord = Record<string, unknown>;

export interface ListingBranch {
  id: string;
  name: string;
  postalCode: string;
  prefecture: string;
  city: string;
  town: string;
  building: string;
  phone: string;
  phonePublic: boolean;
  trainLine: string;
  nearestStation: string;
  walkMinutes: number | null;
  headcount: number | null;
  lat: number | null;
  lng: number | null;
}

export interface VerificationSummary {
  verified: boolean;
  isContractVerified: boolean;
  corporateNumberVerified: boolean;
  verifiedAt: string | null;
}

/** A job as the feed, detail and map screens read it; unlisted raw fields are kept for the filters. */
export interface JobListing extends VerificationSummary {
  [extra: string]: unknown;
  id: string;
  publishedAt: string | null;
  updatedAt: string | null;
  companyId: string | null;
  authorId: string | null;
  ownerId: string | null;
  status: string;
  moderation: unknown;
  company: string;
  title: string;
  salary: string;
  salaryRaw: string;
  salaryMin: number | null;
  salaryMax: number | null;
  type: string;
  category: string;
  subcategory: string;
  payType: string;
  duration: string;
  startTime: string | null;
  transportPaid: boolean;
  noExperienceOk: boolean;
  shoukaiFee: number;
  hasShoukai: boolean;
  shoukaiAmount: string;
  shoukai: string;
  shoukaiConditions: string;
  image: string;
  expiresAt: string | null;
  location: string;
  prefecture: string;
  city: string;
  ward: string;
  postalCode: string;
  detailAddress: string;
  townAddress: string;
  buildingAddress: string;
  trainLine: string;
  lat: number | null;
  lng: number | null;
  coordsApproximate?: true;
  fullAddress: string;
  nearestStation: string;
  carCommuteOk: boolean;
  walkTime: number | null;
  hours: string;
  workHours: string;
  dayOff: string;
  bonus: string;
  insurance: string;
  foreigners: string;
  foreignerSupport: string[];
  housing: string;
  license: string;
  licenses: string[];
  tags: string[];
  description: string;
  logo: string;
  phone: string;
  email: string;
  phoneMode: string;
  isInternational: boolean;
  isActive: boolean;
  deleted?: boolean;
  deletedAt?: string;
  hiringScope: string;
  branches: ListingBranch[];
  acceptedSswLanes: string[];
  allowedTracks: string[];
  acceptsAgencyPitches: boolean;
  maxAgencyFeeYen: number | null;
  maxAgencyFeePercent: number | null;
  overseasStrictGate: boolean;
  listingSource: string;
  agencyDisclosure: Record<string, unknown> | null;
  postedByRole: string;
  agencyUserId: string | null;
  candidateFeeYen: number;
  fixedOvertimeDisclosure: string;
  passiveSmokingMeasure: string;
  workplaceScopeOfChange: string;
  dutiesScopeOfChange: string;
  renewalLimitText: string;
}

export interface SchoolListing extends VerificationSummary {
  [extra: string]: unknown;
  id: string;
  isSchool: true;
  name: string;
  price?: string;
  priceValue: number | null;
  location: string;
  fullAddress: string;
  prefecture: string;
  city: string;
  ward: string;
  postalCode: string;
  townAddress: string;
  buildingAddress: string;
  lat: number | null;
  lng: number | null;
  coordsApproximate?: true;
  walkTime: number | null;
  walkMinutes: number;
  image: string;
  images: string[];
  logo: string;
  courses: string[];
  coursePrices: Record<string, unknown>;
  courseSubsidy: Record<string, unknown>;
  licenses: string[];
  licenseKeys: string[];
  facilities: string[];
  trainingStyle: string[];
  features: string[];
  langs: string[];
  description: string;
  type: string;
  discount: string;
  phone: string;
  email: string;
  phoneMode: string;
  callReceptionStyle: string;
  shoukaiFee: number;
  hasShoukai: boolean;
  shoukai: string;
  shoukaiAmount: string;
  shoukaiConditions: string;
  hiringScope: string;
  branches: ListingBranch[];
  authorId: string;
  companyId: string;
  ownerId: string;
  expiresAt: string | null;
  status: string;
  moderation: unknown;
  isActive: boolean;
  deleted?: boolean;
  deletedAt?: string;
  isMine: boolean;
  hasAccommodation: boolean;
  publishedAt: string | null;
  updatedAt: string | null;
}

export interface ListingPage<T> {
  items: T[];
  nextCursor: string | null;
  serverTime: string | null;
  legacy: boolean;
}
