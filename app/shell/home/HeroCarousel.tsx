import { useEffect, useRef, useState, type MouseEvent, type PointerEvent } from 'react';
import { ArrowRight, BriefcaseBusiness, Gift, Wrench, type LucideIcon } from 'lucide-react';
import { useT } from '../../i18n';

export interface HeroSlide {
  id: 'referral' | 'service' | 'jobs';
  icon: LucideIcon;
  badge: string;
  title: string;
  desc: string;
  cta: string;
  onPress: () => void;
}

const ADVANCE_MS = 4500;
const TAP_SLOP_PX = 10;

export function useHeroSlides(actions: { referral: () => void; service: () => void; jobs: () => void }, jobsOn: boolean): HeroSlide[] {
  const { t } = useT();
  const slides: HeroSlide[] = [
    {
      id: 'referral', icon: Gift, onPress: actions.referral,
      badge: t('heroSlide1Badge', '紹介プログラム'),
      title: t('heroSlide1Title', '友だちを紹介して、一緒に働こう'),
      desc: t('heroSlide1Desc', 'あなたの紹介リンクから仲間が入社すると、お礼の特典があります。'),
      cta: t('heroSlide1Cta', '紹介リンクを見る'),
    },
    {
      id: 'service', icon: Wrench, onPress: actions.service,
      badge: t('heroSlide2Badge', '車のサービス'),
      title: t('heroSlide2Title', '車検も整備も、近くで見つかる'),
      desc: t('heroSlide2Desc', '外国語で相談できる整備工場やロードサービスを探せます。'),
      cta: t('heroSlide2Cta', 'サービスを見る'),
    },
    {
      id: 'jobs', icon: BriefcaseBusiness, onPress: actions.jobs,
      badge: t('heroSlide3Badge', 'ドライバー求人'),
      title: t('heroSlide3Title', '日本全国のドライバー求人'),
      desc: t('heroSlide3Desc', '寮付き・ビザサポートありの求人を、あなたの言葉で探せます。'),
      cta: t('heroSlide3Cta', '求人を探す'),
    },
  ];
  return jobsOn ? slides : slides.filter((s) => s.id !== 'jobs');
}

/** Slides advance every 4.5 s unless pointed at, dragged, or the page is hidden; a press counts only without a drag. */
export function HeroCarousel({ slides }: { slides: HeroSlide[] }) {
  const { t } = useT();
  const [index, setIndex] = useState(0);
  const [hovered, setHovered] = useState(false);
  const drag = useRef<{ x: number; y: number; moved: boolean } | null>(null);
  const [dragDx, setDragDx] = useState(0);
  const suppressClick = useRef(false);
  const count = slides.length;
  const current = Math.min(index, count - 1);

  useEffect(() => {
    if (count < 2) return;
    const timer = setInterval(() => {
      if (hovered || drag.current || document.visibilityState === 'hidden') return;
      setIndex((i) => (i + 1) % count);
    }, ADVANCE_MS);
    return () => clearInterval(timer);
  }, [count, hovered]);

  const onDown = (e: PointerEvent) => {
    drag.current = { x: e.clientX, y: e.clientY, moved: false };
  };
  const onMove = (e: PointerEvent) => {
    if (!drag.current) return;
    const dx = e.clientX - drag.current.x;
    if (Math.hypot(dx, e.clientY - drag.current.y) >= TAP_SLOP_PX) drag.current.moved = true;
    if (drag.current.moved) setDragDx(dx);
  };
  const onUp = (e: PointerEvent) => {
    const d = drag.current;
    drag.current = null;
    setDragDx(0);
    if (!d) return;
    suppressClick.current = d.moved;
    const dx = e.clientX - d.x;
    if (d.moved && Math.abs(dx) > 40) setIndex((i) => (i + (dx < 0 ? 1 : count - 1)) % count);
  };
  const onSlideClick = (slide: HeroSlide, e: MouseEvent) => {
    // A swipe ends in a click too; only a press that stayed within 10 px opens the slide.
    e.preventDefault();
    if (suppressClick.current) {
      suppressClick.current = false;
      return;
    }
    slide.onPress();
  };

  return (
    <section
      className="hero"
      aria-roledescription="carousel"
      aria-label={t('heroLabel', 'おすすめ')}
      data-slide-count={count}
      onPointerEnter={() => setHovered(true)}
      onPointerLeave={() => { setHovered(false); drag.current = null; setDragDx(0); }}
      onPointerDown={onDown}
      onPointerMove={onMove}
      onPointerUp={onUp}
    >
      <div className="hero__track" style={{ transform: `translateX(calc(${-current * 100}% + ${dragDx}px))` }}>
        {slides.map((s, i) => {
          const Icon = s.icon;
          return (
            <button
              key={s.id}
              type="button"
              className={`hero__slide hero__slide--${s.id}`}
              data-slide={s.id}
              aria-roledescription="slide"
              aria-hidden={i !== current}
              tabIndex={i === current ? 0 : -1}
              onClick={(e) => onSlideClick(s, e)}
            >
              <span className="hero__badge">{s.badge}</span>
              <span className="hero__title">{s.title}</span>
              <span className="hero__desc">{s.desc}</span>
              <span className="hero__cta">{s.cta} <ArrowRight size={16} aria-hidden="true" /></span>
              <Icon className="hero__art" size={96} aria-hidden="true" />
            </button>
          );
        })}
      </div>
      {count > 1 && (
        <div className="hero__dots">
          {slides.map((s, i) => (
            <button
              key={s.id}
              type="button"
              className={`hero__dot${i === current ? ' hero__dot--active' : ''}`}
              aria-label={`${i + 1} / ${count}`}
              aria-current={i === current}
              onClick={() => setIndex(i)}
            />
          ))}
        </div>
      )}
    </section>
  );
}
