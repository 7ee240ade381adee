// The full editor's checks, as translation keys per field, and the order in which the first failing field
// is scrolled into view.
import { validateBranch } from '../branchUtils';
import type { AdForm } from './form';
import { referralAmount } from './payload';

/** A field's message: a translation key and its Japanese default. */
export interface FieldMessage {
  key: string;
  def: string;
}

export type FormErrors = Partial<Record<string, FieldMessage>>;

export const FIELD_ORDER = [
  'branches', 'title', 'salary', 'type', 'bonus', 'subcategory', 'postalCode', 'prefecture', 'detailAddress', 'townAddress',
  'courses', 'langs', 'phone', 'email', 'description', 'workplaceScopeOfChange', 'dutiesScopeOfChange', 'renewalLimitText',
  'hasShoukai', 'shoukaiFee',
] as const;

const m = (key: string, def: string): FieldMessage => ({ key, def });

export function validateAdForm(form: AdForm, language: string): FormErrors {
  const errors: FormErrors = {};
  const job = form.kind === 'job';
  if (!form.title.trim()) errors.title = m('reqTitle', 'タイトルを入力してください');
  if (!form.salary.trim()) errors.salary = m('reqSalary', '給与を入力してください');
  if (job && !form.type) errors.type = m('reqJobType', '雇用形態を選択してください');
  if (!form.bonus) errors.bonus = m('reqBonus', job ? '賞与・特典を選択してください' : '割引を選択してください');
  if (job && !form.subcategory) errors.subcategory = m('reqSubcategory', '職種を選択してください');
  const phoneDigits = form.phone.replace(/\D/g, '');
  if (!form.phone.trim()) errors.phone = m('reqPhone', '電話番号を入力してください');
  else if (phoneDigits.length < 9 || phoneDigits.length > 15) errors.phone = m('invalidPhone', '正しい電話番号を入力してください（例：03-1234-5678）');
  if (!form.email.trim()) errors.email = m('reqEmail', 'メールアドレスを入力してください');
  else if (!/^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(form.email.trim())) errors.email = m('invalidEmail', '正しいメールアドレスを入力してください');
  if (!job && form.courses.length === 0) errors.courses = m('reqCourses', '取得可能な免許・コースを1つ以上選択してください');
  if (!job && form.langs.length === 0) errors.langs = m('reqLangs', '対応言語を1つ以上選択してください');
  if (!form.description.trim()) errors.description = m('reqDesc', '仕事内容を入力してください');
  if (!form.hasShoukai) errors.hasShoukai = m('reqShoukai', '紹介報酬の有無を選択してください');
  else if (form.hasShoukai === 'yes') {
    if (!form.shoukaiFee.trim()) errors.shoukaiFee = m('reqShoukaiSum', '紹介報酬の金額を入力してください');
    else if (referralAmount(form) < 1000) errors.shoukaiFee = m('minShoukaiSum', '紹介報酬は1,000円以上で入力してください');
  }
  if (!form.postalCode.trim()) errors.postalCode = m('reqPostalCode', '郵便番号を入力してください');
  else if (!/^\d{3}-\d{4}$/.test(form.postalCode.trim())) errors.postalCode = m('invalidPostalCode', '郵便番号は123-4567の形式で入力してください');
  if (!form.prefecture) errors.prefecture = m('reqPrefecture', '都道府県を選択してください');
  if (!form.detailAddress.trim()) errors.detailAddress = m('reqDetailAddress', '市区町村を入力してください');
  if (!form.townAddress.trim()) errors.townAddress = m('reqTownAddress', '町名・丁目を入力してください');
  if (form.hiringScope === 'branch') {
    if (form.branches.length === 0) errors.branches = m('reqBranches', '募集する支店・営業所を1件以上追加してください');
    else if (form.branches.some((b) => Object.keys(validateBranch(b, language)).length > 0)) {
      errors.branches = m('invalidBranch', '支店の入力内容に不備があります。編集して修正してください');
    }
  }
  if (job) {
    if (!form.workplaceScopeOfChange.trim()) errors.workplaceScopeOfChange = m('reqWorkplaceScope', '就業場所の変更の範囲を入力してください（例：変更なし）');
    if (!form.dutiesScopeOfChange.trim()) errors.dutiesScopeOfChange = m('reqDutiesScope', '業務内容の変更の範囲を入力してください（例：変更なし）');
    if (!form.renewalLimitText.trim()) errors.renewalLimitText = m('reqRenewalLimit', '契約更新の上限を入力してください（例：期間の定めなし）');
  }
  return errors;
}

/** The field to scroll to: the first failing one in screen order. */
export function firstFailingField(errors: FormErrors): string | null {
  return FIELD_ORDER.find((field) => errors[field]) ?? null;
}
