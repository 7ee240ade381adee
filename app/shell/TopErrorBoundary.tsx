import { Component, type ErrorInfo, type ReactNode } from 'react';
import { AlertTriangle, RefreshCw, Wrench } from 'lucide-react';
import { pickText } from '../i18n/pick';
import { session } from '../shared/storage';
import { reportIncident } from './chunkRecovery';

// These texts must not depend on the translation tables: the crash may have come from them.
const TEXTS = {
  title: {
    ja: '予期せぬエラーが発生しました', en: 'Unexpected Error', ru: 'Непредвиденная ошибка', vi: 'Đã xảy ra lỗi không mong muốn',
    zh: '发生了意外错误', ne: 'अनपेक्षित त्रुटि भयो', uz: 'Kutilmagan xatolik',
  },
  subtitle: {
    ja: 'おっと！一時的な問題が発生しました', en: 'Zelvo Guardian isolated this crash', ru: 'Zelvo Guardian изолировал этот сбой',
    vi: 'Zelvo Guardian đã cô lập sự cố này', zh: 'Zelvo Guardian 已隔离此次崩溃', ne: 'Zelvo Guardian ले यो त्रुटिलाई अलग गर्‍यो',
    uz: 'Zelvo Guardian bu nosozlikni ajratib oldi',
  },
  message: {
    ja: 'ご迷惑をおかけして申し訳ありません。アプリを再読み込みするか、一時データを自動修復して続行してください。',
    en: 'Your account is safe. Reload the app or auto-repair local drafts to continue immediately.',
    ru: 'Ваш аккаунт в безопасности. Перезагрузите приложение или восстановите локальные черновики, чтобы сразу продолжить.',
    vi: 'Tài khoản của bạn vẫn an toàn. Hãy tải lại ứng dụng hoặc tự động sửa bản nháp trên máy để tiếp tục ngay.',
    zh: '您的账户是安全的。请重新加载应用，或自动修复本地草稿以立即继续。',
    ne: 'तपाईंको खाता सुरक्षित छ। तुरुन्तै जारी राख्न एप फेरि लोड गर्नुहोस् वा स्थानीय ड्राफ्टहरू स्वतः मर्मत गर्नुहोस्।',
    uz: "Hisobingiz xavfsiz. Davom etish uchun ilovani qayta yuklang yoki mahalliy qoralamalarni avtomatik tiklang.",
  },
  reload: {
    ja: '再読み込み', en: 'Reload App', ru: 'Перезагрузить', vi: 'Tải lại ứng dụng', zh: '重新加载', ne: 'एप फेरि लोड गर्नुहोस्', uz: 'Qayta yuklash',
  },
  repair: {
    ja: '一時データを自動修復して復帰', en: 'Auto-Repair Drafts & Recover', ru: 'Восстановить черновики и продолжить',
    vi: 'Tự sửa bản nháp và khôi phục', zh: '自动修复草稿并恢复', ne: 'ड्राफ्ट मर्मत गरी पुनःसुरु गर्नुहोस्',
    uz: "Qoralamalarni tiklab, davom etish",
  },
  details: {
    ja: '技術的詳細', en: 'Developer Details', ru: 'Технические подробности', vi: 'Chi tiết kỹ thuật', zh: '技术详情', ne: 'प्राविधिक विवरण',
    uz: 'Texnik tafsilotlar',
  },
};

interface Props {
  lang: string;
  children: ReactNode;
}
interface State {
  error: Error | null;
  componentStack: string;
  showDetails: boolean;
  generation: number;
}

/** Last line of defence around the splash and the main layout. */
export class TopErrorBoundary extends Component<Props, State> {
  state: State = { error: null, componentStack: '', showDetails: false, generation: 0 };

  static getDerivedStateFromError(error: Error): Partial<State> {
    return { error };
  }

  componentDidCatch(error: Error, info: ErrorInfo): void {
    this.setState({ componentStack: info.componentStack ?? '' });
    reportIncident('render_error', error, 'shell');
  }

  private repair = () => {
    // The guardian checks and heals local storage when it is present; the shell drops its own
    // per-tab navigation memory, which is what most often replays a crash.
    window.dispatchEvent(new CustomEvent('zelvo:guardian-repair', { detail: { silent: true, freeCaches: true } }));
    session.remove('zelvo_active_tab');
    session.remove('zelvo_profile_subpage');
    this.setState((s) => ({ error: null, componentStack: '', showDetails: false, generation: s.generation + 1 }));
  };

  render() {
    const { error, showDetails, componentStack, generation } = this.state;
    if (!error) return <div key={generation} className="top-slot">{this.props.children}</div>;
    const tx = (k: keyof typeof TEXTS) => pickText(this.props.lang, TEXTS[k]);
    return (
      <div className="crash-screen" role="alert" data-screen="crash">
        <div className="crash-card">
          <span className="crash-card__icon"><AlertTriangle size={32} aria-hidden="true" /></span>
          <h1>{tx('title')}</h1>
          <p className="crash-card__subtitle">{tx('subtitle')}</p>
          <p>{tx('message')}</p>
          <div className="crash-card__actions">
            <button type="button" className="btn btn--primary" onClick={() => window.location.reload()}>
              <RefreshCw size={18} aria-hidden="true" /> {tx('reload')}
            </button>
            <button type="button" className="btn btn--secondary" onClick={this.repair}>
              <Wrench size={18} aria-hidden="true" /> {tx('repair')}
            </button>
          </div>
          <button type="button" className="link-button" aria-expanded={showDetails} onClick={() => this.setState({ showDetails: !showDetails })}>
            {tx('details')}
          </button>
          {showDetails && (
            <pre className="crash-card__details">{`${error.name}: ${error.message}\n${componentStack}`}</pre>
          )}
        </div>
      </div>
    );
  }
}
