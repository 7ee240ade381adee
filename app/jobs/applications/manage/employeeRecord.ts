// The record an acceptance adds to the company's staff list (a student for driving schools), and which
// records a later rejection takes away again.
import type { Application } from '../types';

export type EmployeeRecord = Record<string, unknown> & { id: string; sourceApplicationId: string; applicationId: string };

const str = (v: unknown) => (typeof v === 'string' || typeof v === 'number' ? String(v).trim() : '');

export function memberNumber(id: string): string {
  return id.startsWith('#') ? id : `#Zelvo-${id.slice(-6)}`;
}

export function employeeFromApplication(app: Application, opts: { school: boolean; companyName: string; driverRoleLabel: string; firstCallNote?: string }): EmployeeRecord {
  const info = (app.applicantInfo ?? {}) as Record<string, unknown>;
  const id = str(app.applicantId) || str(info.userId) || str(info.applicantId) || app.id;
  const name = str(info.fullName) || str(info.name);
  const base = {
    id,
    sourceApplicationId: app.id,
    applicationId: app.id,
    zelvoId: memberNumber(id),
    phone: str(info.phone),
    email: str(info.email),
    birthDate: str(info.birthDate),
    nationality: str(info.nationality),
    address: str(info.address),
    driverLicenses: Array.isArray(info.driverLicenses) ? info.driverLicenses : [],
    techCertificates: Array.isArray(info.techCertificates) ? info.techCertificates : [],
    jlptLevel: str(info.jlptLevel) ? `JLPT ${str(info.jlptLevel)}` : '',
    experience: str(info.experience),
    education: str(info.education),
    hrNotes: opts.firstCallNote || str(info.motivation),
  };
  if (opts.school) {
    const meta = (app.enrollmentMeta ?? {}) as Record<string, unknown>;
    const course = str(meta.courseLabel);
    return {
      ...base,
      personCategory: 'student',
      trainingStage: '第1段階（学科・所内技能）',
      enrolledCourse: course || '普通・大型教習コース',
      name: name ? `${name}（教習生）` : '新規入校教習生',
      role: `教習生 ・ ${course || '普通・大型教習コース'}`,
      department: `${str(meta.preferredLanguage) || str(info.preferredLanguage) || '日本語'} サポートクラス`,
      branch: str(app.branchName) || '本校コース',
      employmentType: str(meta.preferredStyle) || '通学教習生',
    };
  }
  return {
    ...base,
    name: name || '新規採用社員',
    role: str(app.title) || opts.driverRoleLabel,
    department: str(app.branchName) || opts.companyName,
    branch: str(app.branchName) || opts.companyName,
    employmentType: '正社員（新規採用）',
  };
}

/** The staff list without the records made from this application (and nothing else). */
export function withoutEmployeesOf(employees: readonly Record<string, unknown>[], app: Application): Record<string, unknown>[] {
  const fromThis = (e: Record<string, unknown>) => str(e.sourceApplicationId) === app.id || str(e.applicationId) === app.id;
  if (employees.some(fromThis)) return employees.filter((e) => !fromThis(e));
  const info = (app.applicantInfo ?? {}) as Record<string, unknown>;
  const id = str(app.applicantId) || str(info.userId);
  if (!id) return [...employees];
  return employees.filter((e) => str(e.id) !== id && str(e.zelvoId) !== memberNumber(id));
}
