{
  "renderQueue": 3000, "blend": "Alpha", "cull": "Off", "zWrite": false,
  "fragment": ["MaskOpen.glsl", "Paint.frag"],
  "properties": [
    {"name": "_PaintColor", "type": "Color", "default": [1, 1, 1, 1]},
    {"name": "_MainTex", "type": "Texture", "default": "White"},
    {"name": "_MaskTex", "type": "Texture", "default": "White"}
  ]
}
