// The full editor's and quick form's problems (found by the engine, the same rules the server enforces)
// as messages per field, and the order in which the first failing field is scrolled into view.
import type { ListingProblem, ListingRule } from '../../platform/engineRecords';

/** A field's message: a translation key and its Japanese default. */
export interface FieldMessage {
  key: string;
  def: string;
  params?: Record<string, string>;
}

export type FormErrors = Partial<Record<string, FieldMessage>>;

export const FIELD_ORDER = [
  'branches', 'title', 'salary', 'type', 'bonus', 'subcategory', 'postalCode', 'prefecture', 'detailAddress', 'townAddress',
  'courses', 'langs', 'phone', 'email', 'description', 'workplaceScopeOfChange', 'dutiesScopeOfChange', 'renewalLimitText',
  'hasShoukai', 'shoukaiFee',
] as const;

const RULE_TEXT: Record<ListingRule, string> = {
  reqTitle: 'タイトルを入力してください',
  reqSalary: '給与を入力してください',
  reqJobType: '雇用形態を選択してください',
  reqBonus: '賞与・特典を選択してください',
  reqSubcategory: '職種を選択してください',
  reqPostalCode: '郵便番号を入力してください',
  invalidPostalCode: '郵便番号は123-4567の形式で入力してください',
  reqPrefecture: '都道府県を選択してください',
  reqDetailAddress: '市区町村を入力してください',
  reqTownAddress: '町名・丁目を入力してください',
  reqCourses: '取得可能な免許・コースを1つ以上選択してください',
  reqLangs: '対応言語を1つ以上選択してください',
  reqPhone: '電話番号を入力してください',
  invalidPhone: '正しい電話番号を入力してください（例：03-1234-5678）',
  reqEmail: 'メールアドレスを入力してください',
  invalidEmail: '正しいメールアドレスを入力してください',
  reqDesc: '仕事内容を入力してください',
  reqWorkplaceScope: '就業場所の変更の範囲を入力してください（例：変更なし）',
  reqDutiesScope: '業務内容の変更の範囲を入力してください（例：変更なし）',
  reqRenewalLimit: '契約更新の上限を入力してください（例：期間の定めなし）',
  reqShoukai: '紹介報酬の有無を選択してください',
  reqShoukaiSum: '紹介報酬の金額を入力してください',
  minShoukaiSum: '紹介報酬は1,000円以上で入力してください',
  reqBranches: '募集する支店・営業所を1件以上追加してください',
  invalidBranch: '「{{name}}」の入力内容に不備があります。編集して修正してください',
  reqCompany: '企業名を入力してください。',
  reqDisclosureConfirm: '固定残業代の有無・受動喫煙防止措置をご確認のうえチェックしてください。',
};

export function messageOf(problem: ListingProblem, branchNames: string[] = []): FieldMessage {
  const message: FieldMessage = { key: problem.rule, def: RULE_TEXT[problem.rule] ?? problem.rule };
  if (problem.rule === 'invalidBranch') {
    const at = problem.branch ?? 0;
    message.params = { name: branchNames[at] || `支店${at + 1}` };
  }
  return message;
}

/** The first problem of each field, as the editor shows it. */
export function errorsOf(problems: readonly ListingProblem[], branchNames: string[] = []): FormErrors {
  const errors: FormErrors = {};
  for (const problem of problems) if (!errors[problem.field]) errors[problem.field] = messageOf(problem, branchNames);
  return errors;
}

/** The field to scroll to: the first failing one in screen order. */
export function firstFailingField(errors: FormErrors): string | null {
  return FIELD_ORDER.find((field) => errors[field]) ?? Object.keys(errors)[0] ?? null;
}
