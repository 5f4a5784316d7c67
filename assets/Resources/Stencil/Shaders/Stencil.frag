// A stencil card, with a faint hint of the paint colour where the mask is open.
uniform vec4 _Color;
uniform vec4 _PaintColor;
void main() {
  float open = MaskOpen(v_UV);
  vec4 card = vec4(_Color.rgb, _Color.a);
  vec4 hint = vec4(_PaintColor.rgb, 0.18 * _PaintColor.a);
  vec4 color = mix(card, hint, open);
  o_Color = vec4(color.rgb, color.a * v_Color.a);
}
