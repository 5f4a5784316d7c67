{
  "renderQueue": 3000, "blend": "Alpha", "cull": "Off", "zWrite": false,
  "fragment": ["MaskOpen.glsl", "Stencil.frag"],
  "properties": [
    {"name": "_Color", "type": "Color", "default": [0.93, 0.93, 0.95, 1]},
    {"name": "_PaintColor", "type": "Color", "default": [1, 1, 1, 1]},
    {"name": "_MaskTex", "type": "Texture", "default": "Black"}
  ]
}
