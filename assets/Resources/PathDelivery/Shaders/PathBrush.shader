{
  "renderQueue": 3000, "blend": "Alpha", "cull": "Off", "zWrite": false, "zTest": false,
  "fragment": ["PathBrush.frag"],
  "properties": [
    {"name": "_Color", "type": "Color", "default": [0, 0, 1, 1]},
    {"name": "_MainTex", "type": "Texture", "default": "White"}
  ]
}
