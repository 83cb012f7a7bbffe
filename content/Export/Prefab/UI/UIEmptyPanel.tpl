{
  "name": "UIEmptyPanel",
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
        "type": "UIEmptyPanel",
        "fields": {
          "HasBgMask": false,
          "m_AnimationType": 0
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
        "children": []
      }
    ]
  }
}
