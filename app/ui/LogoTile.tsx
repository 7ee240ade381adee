/** The product's mark: a white steering-wheel "Z" on the brand gradient. */
export function LogoTile({ size = 40, className = '' }: { size?: number; className?: string }) {
  return (
    <span className={`logo-tile ${className}`} style={{ width: size, height: size, borderRadius: size * 0.3 }} aria-hidden="true">
      <svg viewBox="0 0 48 48" width={size * 0.6} height={size * 0.6}>
        <circle cx="24" cy="24" r="19" fill="none" stroke="#fff" strokeWidth="3.5" opacity="0.9" />
        <path d="M15 16h18L16 32h17" fill="none" stroke="#fff" strokeWidth="4.2" strokeLinecap="round" strokeLinejoin="round" />
      </svg>
    </span>
  );
}
