{
  "name": "UITest",
  "root": {
    "components": [
      {
        "type": "Rect",
        "fields": {
          "minAnchor": [
            0,
            0
          ],
          "maxAnchor": [
            1,
            1
          ],
          "sizeDelta": [
            0,
            0
          ]
        }
      },
      {
        "type": "UITest",
        "fields": {
          "HasBgMask": false,
          "m_AnimationType": 0,
          "CloseButton": {
            "node": "root/Btnclose",
            "type": "Button"
          }
        }
      }
    ],
    "children": [
      {
        "name": "root",
        "components": [
          {
            "type": "Rect",
            "fields": {
              "minAnchor": [
                0,
                0
              ],
              "maxAnchor": [
                1,
                1
              ],
              "sizeDelta": [
                0,
                0
              ]
            }
          }
        ],
        "children": [
          {
            "name": "Btnclose",
            "components": [
              {
                "type": "Rect",
                "fields": {
                  "minAnchor": [
                    1,
                    1
                  ],
                  "maxAnchor": [
                    1,
                    1
                  ],
                  "sizeDelta": [
                    80,
                    80
                  ],
                  "anchoredPos": [
                    -60,
                    -60
                  ]
                }
              },
              {
                "type": "Image",
                "fields": {
                  "hitTarget": true,
                  "sprite": "Texture/UI/button_close"
                }
              },
              {
                "type": "Button",
                "fields": {}
              }
            ]
          }
        ]
      }
    ]
  }
}
